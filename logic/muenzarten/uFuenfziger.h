// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "uMuenze.h"

// The 50-cent coin: larger than the 1-euro coin.
class TFuenfziger : public TMuenze
{
public:
    TFuenfziger();
};
