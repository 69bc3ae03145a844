// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QSocketNotifier>
#include <chrono>

// Wakes the event loop at a point of steady time, to the microsecond. Qt's own timers count
// whole milliseconds and wake up to a millisecond late, which would stretch the shortest delay
// by a tenth; this one is a kernel timer that the loop watches like any other file.
class TWecker
{
public:
    using Uhr = std::chrono::steady_clock;

    TWecker();
    ~TWecker();
    TWecker(const TWecker&) = delete;
    TWecker& operator=(const TWecker&) = delete;

    // The loop wakes once Zeitpunkt has passed, at once if it has passed already; a new point
    // replaces the one before.
    void Stellen(Uhr::time_point Zeitpunkt);

private:
    int Deskriptor = -1;
    QSocketNotifier Melder;
};
