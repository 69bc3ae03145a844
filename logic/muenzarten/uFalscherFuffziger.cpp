// SPDX-License-Identifier: GPL-3.0-or-later
#include "uFalscherFuffziger.h"
#include "uMuenzarten.h"

// Selects its own coin data, not TFuenfziger's, though both are worth 50.
TFalscherFuffziger::TFalscherFuffziger()
    : TMuenze(Muenzart<TFalscherFuffziger>())
{
}
