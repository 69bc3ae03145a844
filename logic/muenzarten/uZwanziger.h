// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "uMuenze.h"

// The 20-cent coin.
class TZwanziger : public TMuenze
{
public:
    TZwanziger();
};
