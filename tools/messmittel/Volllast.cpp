// SPDX-License-Identifier: GPL-3.0-or-later
#include "Volllast.h"
#include <algorithm>

TVolllast::TVolllast()
{
    const unsigned kerne = std::max(1U, std::thread::hardware_concurrency());
    for (unsigned kern = 0; kern < kerne; ++kern)
        Lasten.emplace_back([](const std::stop_token& Halt) {
            // Volatile, so that the count is not optimised away.
            volatile unsigned long zaehler = 0;
            while (!Halt.stop_requested())
                zaehler = zaehler + 1;
        });
}
