// SPDX-License-Identifier: GPL-3.0-or-later
#include "Xsitzung.h"
#include <cstdio>
#include <cstdlib>

// Sends the window whose id is given the request that its close box sends, as a window manager
// would; the tests have a bare X server without one.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("Aufruf: schliessanfrage FENSTERNUMMER\n", stderr);
        return 2;
    }
    if (!Schliessanfrage(std::strtoul(argv[1], nullptr, 0))) {
        std::fputs("schliessanfrage: die Anfrage ging nicht an den X-Server\n", stderr);
        return 1;
    }
    return 0;
}
