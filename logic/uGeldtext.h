// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "uSprache.h"
#include <QLocale>
#include <QString>
#include <cstdint>

// The region of the language the user chose; where none was chosen, the user's regional
// settings, in which the bare C or POSIX locale counts as German, the machine's own language.
QLocale Regionaleinstellungen();

// The display's text of an amount: two decimals with the region's separators, right-aligned
// with blanks to at least 30 characters, since the display aligns its text to the left.
QString Anzeigetext(std::int32_t Cent, const QLocale& Region = Regionaleinstellungen());

// The price printed on the ticket: the amount in euros, placed and separated as the region
// places its currency, right-aligned with blanks to at least 5 characters.
QString Preistext(std::uint16_t Cent, const QLocale& Region = Regionaleinstellungen());

// An amount as a person says it: below one euro in cents, else in euros with the cents after
// them ("50 Cent", "4 Euro", "3 Euro 50"), in the language.
QString Sprechbetrag(std::int32_t Cent, TSprache Sprache = ::Sprache());
