// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Feinstufen.h"

// The file of a kind's glyph at a ratio; at 1 the glyph's own.
inline QString Glyphendatei(const char* Bildname, double Stufe)
{
    return Feindatei(QStringLiteral("%1.png").arg(QLatin1String(Bildname)), Stufe);
}
