// SPDX-License-Identifier: GPL-3.0-or-later
#include "uZehner.h"
#include "uMuenzarten.h"

// TMuenze receives the coin data that belongs to this type.
TZehner::TZehner()
    : TMuenze(Muenzart<TZehner>())
{
}
