// SPDX-License-Identifier: GPL-3.0-or-later
#include "Standardkanaele.h"
#include <cerrno>
#include <fcntl.h>

void StandardkanaeleSichern()
{
    // open() takes the lowest free number, so the closed ones are filled in order.
    for (const int kanal : {0, 1, 2})
        if (::fcntl(kanal, F_GETFD) < 0 && errno == EBADF)
            ::open("/dev/null", kanal == 0 ? O_RDONLY : O_WRONLY);
}
