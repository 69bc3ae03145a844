// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "uFschein.h"
#include "uSprache.h"
#include <QString>

class QFontMetrics;

// The caption of a tariff as the selector shows it in its font. In German, the source, it is the
// table's caption as it stands. Another language's short name takes the number of blanks that
// lets its price begin nearest to where the German caption's begins, counted in the font's
// pixels rather than in characters, so that its prices line up as the German ones do.
QString Tarifbeschriftung(const TTarif& Tarif, TSprache Sprache, const QFontMetrics& Schrift);
