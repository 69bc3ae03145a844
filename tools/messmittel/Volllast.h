// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <thread>
#include <vector>

// While it lives, every core of the machine is busy: one thread per core that only counts.
// They end with it, on every way out.
class TVolllast
{
public:
    TVolllast();
    std::size_t Kerne() const { return Lasten.size(); }

private:
    std::vector<std::jthread> Lasten;
};
