// SPDX-License-Identifier: GPL-3.0-or-later
#include "uZwanziger.h"
#include "uMuenzarten.h"

// The class adds nothing to TMuenze but the choice of coin data.
TZwanziger::TZwanziger()
    : TMuenze(Muenzart<TZwanziger>())
{
}
