// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "uSListe.h"
#include <cstdint>
#include <vector>

class TMuenze;

// The coins of a list in their order, read without moving its cursor, on which a running
// operation may rely.
std::vector<const TMuenze*> MuenzenIn(const TListe& Liste);
// What the coins of a list are worth together, read the same way.
std::int32_t Wert(const TListe& Liste);
