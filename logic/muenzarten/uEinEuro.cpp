// SPDX-License-Identifier: GPL-3.0-or-later
#include "uEinEuro.h"
#include "uMuenzarten.h"

// The template argument alone selects the coin data that TMuenze receives.
TEinEuro::TEinEuro()
    : TMuenze(Muenzart<TEinEuro>())
{
}
