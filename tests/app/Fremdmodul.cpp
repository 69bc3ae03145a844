// SPDX-License-Identifier: GPL-3.0-or-later
// A shared library that loads cleanly and exports one function, but not the sound module's.
extern "C" __attribute__((visibility("default"))) int FremdmodulZahl()
{
    return 42;
}
