// SPDX-License-Identifier: GPL-3.0-or-later
#include "Zitat.h"

// Caps text at 60 UTF-16 units, ellipsis included.
QString Zitat(const QString& Text)
{
    constexpr qsizetype Hoechstlaenge = 60;
    if (Text.size() <= Hoechstlaenge)
        return Text;
    qsizetype laenge = Hoechstlaenge - 1;
    // A surrogate pair at indexes 58 and 59 is dropped whole, leaving 58 units.
    if (Text.at(laenge - 1).isHighSurrogate())
        --laenge;
    return Text.left(laenge) + QChar(0x2026);
}
