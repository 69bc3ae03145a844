// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "uMuenze.h"

// The counterfeit 50-cent coin: a coin of its own kind, not a 50-cent coin, and a quarter
// millimetre too small.
class TFalscherFuffziger : public TMuenze
{
public:
    TFalscherFuffziger();
};
