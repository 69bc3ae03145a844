// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "uMuenze.h"

// The 1-euro coin.
class TEinEuro : public TMuenze
{
public:
    TEinEuro();
};
