// SPDX-License-Identifier: GPL-3.0-or-later
// The sound module's one entry point.
#include "Desktopklang.h"
#include <QtGlobal>

extern "C" Q_DECL_EXPORT TKlangausgabe& QuendrixKlangausgabe()
{
    static TDesktopklang desktop;
    return desktop;
}
