// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <array>

// The device pixel ratios above 1 for which the coin buttons' glyphs are drawn anew, at that
// many times their size: a screen between two takes the larger, reduced.
inline constexpr std::array<double, 2> Feinstufen {1.5, 2.0};

// The file of a kind's glyph at a ratio; at 1 the glyph's own.
inline QString Glyphendatei(const char* Bildname, double Stufe)
{
    return Stufe == 1.0
            ? QStringLiteral("%1.png").arg(QLatin1String(Bildname))
            : QStringLiteral("%1-%2.png").arg(QLatin1String(Bildname)).arg(qRound(Stufe * 100));
}
