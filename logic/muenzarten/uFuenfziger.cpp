// SPDX-License-Identifier: GPL-3.0-or-later
#include "uFuenfziger.h"
#include "uMuenzarten.h"

// The type, not the value of 50, selects the coin data.
TFuenfziger::TFuenfziger()
    : TMuenze(Muenzart<TFuenfziger>())
{
}
