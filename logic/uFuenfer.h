#pragma once
#include "uMuenze.h"

// The 5-cent coin, in copper.
class TFuenfer : public TMuenze
{
public:
    TFuenfer();
};
