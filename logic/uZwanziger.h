#pragma once
#include "uMuenze.h"

// The 20-cent coin.
class TZwanziger : public TMuenze
{
public:
    TZwanziger();
};
