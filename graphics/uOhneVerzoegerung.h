// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Haken.h"
#include "uZeit.h"
#include <cstdint>
#include <functional>
#include <vector>

// While it lives, one unit of Zeit.Warten lasts no time: every call handles the pending events
// once and is recorded with its n. Beim Warten, when set, runs inside each call, where a
// handler nested in the delay would run. Afterwards it leaves no trace on the pause. The tests
// and the measuring tools run the machine at full speed with it.
class TOhneVerzoegerung
{
public:
    TOhneVerzoegerung();
    TOhneVerzoegerung(const TOhneVerzoegerung&) = delete;
    TOhneVerzoegerung& operator=(const TOhneVerzoegerung&) = delete;

    std::vector<std::int32_t> Wartezeiten;
    std::function<void(std::int32_t n)> BeimWarten;

private:
    // Last, so that it ends before what the pause records into.
    THaken<TZeit::TPause>::TWache Wache;
};
