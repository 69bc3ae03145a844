// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "uMuenze.h"

// The 10-cent coin: smaller than the 5-cent coin, though worth more.
class TZehner : public TMuenze
{
public:
    TZehner();
};
