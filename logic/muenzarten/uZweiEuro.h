// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "uMuenze.h"

// The 2-euro coin, the largest.
class TZweiEuro : public TMuenze
{
public:
    TZweiEuro();
};
