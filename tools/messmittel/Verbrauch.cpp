// SPDX-License-Identifier: GPL-3.0-or-later
#include "Verbrauch.h"
#include <fstream>
#include <sys/resource.h>
#include <unistd.h>

double Prozessorzeit()
{
    rusage verbrauch {};
    getrusage(RUSAGE_SELF, &verbrauch);
    const auto sekunden
            = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    // Seconds times 1000, so the result is in milliseconds.
    return (sekunden(verbrauch.ru_utime) + sekunden(verbrauch.ru_stime)) * 1000;
}

long ResidentKiB(const QString& Prozess)
{
    long seiten = 0;
    long resident = 0;
    // Both fields count pages; with pages of 4096 bytes, 5000 resident ones give 20000 KiB. If the
    // file can't be opened, the result is 0.
    std::ifstream(QStringLiteral("/proc/%1/statm").arg(Prozess).toStdString()) >> seiten
            >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}
