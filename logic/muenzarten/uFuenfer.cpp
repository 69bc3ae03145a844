// SPDX-License-Identifier: GPL-3.0-or-later
#include "uFuenfer.h"
#include "uMuenzarten.h"

// The coin data is looked up by type and passed to TMuenze.
TFuenfer::TFuenfer()
    : TMuenze(Muenzart<TFuenfer>())
{
}
