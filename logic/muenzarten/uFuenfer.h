// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "uMuenze.h"

// The 5-cent coin, in copper.
class TFuenfer : public TMuenze
{
public:
    TFuenfer();
};
