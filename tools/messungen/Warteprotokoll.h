// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Messuhr.h"
#include <QMetaObject>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

// One call of the delay: its n, when it began and when it ended.
struct TWartezeit
{
    std::int32_t n = 0;
    Uhr::time_point Beginn;
    Uhr::time_point Ende;
};

// While it lives, notes every delay as the delay reports its beginning and end, at whatever
// pace the delays run.
class TWarteprotokoll
{
public:
    TWarteprotokoll();
    ~TWarteprotokoll();
    TWarteprotokoll(const TWarteprotokoll&) = delete;
    TWarteprotokoll& operator=(const TWarteprotokoll&) = delete;

    // The first and the last of the first run of Anzahl calls in a row with this n: one
    // animation. Throws where there is none.
    std::pair<TWartezeit, TWartezeit> Folge(std::int32_t n, std::size_t Anzahl) const;

private:
    std::vector<TWartezeit> Wartezeiten;
    // The places of the delays that have begun and not yet ended, innermost last.
    std::vector<std::size_t> Offen;
    QMetaObject::Connection Beobachter;
};
