// SPDX-License-Identifier: GPL-3.0-or-later
#include "uOhneVerzoegerung.h"
#include "TApplication.h"

TOhneVerzoegerung::TOhneVerzoegerung()
    : Wache(Zeit.SetPause([this](std::int32_t n) {
        // The wait is recorded before any events run, so delays nested in their handlers follow it
        // in the list.
        Wartezeiten.push_back(n);
        TApplication::ProcessMessages();
        if (BeimWarten)
            BeimWarten(n);
    }))
{
}
