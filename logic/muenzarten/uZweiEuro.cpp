// SPDX-License-Identifier: GPL-3.0-or-later
#include "uZweiEuro.h"
#include "uMuenzarten.h"

// The template argument must name this class to select its data.
TZweiEuro::TZweiEuro()
    : TMuenze(Muenzart<TZweiEuro>())
{
}
