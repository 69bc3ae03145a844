// SPDX-License-Identifier: GPL-3.0-or-later
#include "Standardkanaele.h"
#include <cerrno>
#include <csignal>
#include <fcntl.h>

void StandardkanaeleSichern()
{
    // open() takes the lowest free number, so the closed ones are filled in order.
    for (const int kanal : {0, 1, 2})
        if (::fcntl(kanal, F_GETFD) < 0 && errno == EBADF)
            ::open("/dev/null", kanal == 0 ? O_RDONLY : O_WRONLY);
    // A reader that went away makes a write fail, which the program ignores, instead of ending
    // the machine with SIGPIPE.
    std::signal(SIGPIPE, SIG_IGN);
}
