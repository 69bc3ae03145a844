// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Opens each of standard input, output and error that the program was started without on
// /dev/null. Otherwise the next file opened, such as the window system's connection, takes the
// free number, and the first message to standard error would be written into it. A channel
// whose reader has gone takes no more messages and no longer ends the program.
void StandardkanaeleSichern();
