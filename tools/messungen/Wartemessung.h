// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

// The rows of Warten(n): how long it lasts, how far it is off and the processor time it takes,
// beside its anchor, the literal message pump of n × AufrufeJeEinheit calls, in the same runs.
void WartenMessen(std::int32_t n, int Laeufe);
// The note below the table that says how the anchor was measured.
void AnkerErklaeren();
