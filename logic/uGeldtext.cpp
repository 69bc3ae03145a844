// SPDX-License-Identifier: GPL-3.0-or-later
#include "uGeldtext.h"

QLocale Regionaleinstellungen()
{
    if (const std::optional<TSprache> sprache = GewaehlteSprache()) {
        const TSprachzeile& zeile = Sprachzeile(*sprache);
        return QLocale(zeile.Sprachregion, zeile.Gebiet);
    }
    const QLocale system = QLocale::system();
    if (system.language() == QLocale::C)
        return QLocale(QLocale::German, QLocale::Germany);
    return system;
}

QString Anzeigetext(std::int32_t Cent, const QLocale& Region)
{
    // Dividing by 100.0 and not 100 keeps the cents: 250 becomes "2,50" in a German region, with
    // 26 blanks before it. A longer text would not be cut.
    return Region.toString(Cent / 100.0, 'f', 2).rightJustified(30, QLatin1Char(' '));
}

QString Preistext(std::uint16_t Cent, const QLocale& Region)
{
    // The machine takes euro coins: its tickets are priced in euros with their two decimals,
    // whatever currency the region would show.
    return Region.toCurrencyString(Cent / 100.0, QStringLiteral("€"), 2)
            .rightJustified(5, QLatin1Char(' '));
}

// The order of the tests decides the amount 0, which is spoken as "0 Cent" and not "0 Euro". For
// 350 the split gives 3 and 50 and so "3 Euro 50"; for 400 the rest is 0 and only the euros are
// said.
QString Sprechbetrag(std::int32_t Cent, TSprache Sprache)
{
    const int euro = Cent / 100;
    const int cent = Cent % 100;
    if (euro == 0)
        return UebersetzenIn(Sprache, "Geldtext", QT_TRANSLATE_NOOP("Geldtext", "%1 Cent"))
                .arg(cent);
    if (cent == 0)
        return UebersetzenIn(Sprache, "Geldtext", QT_TRANSLATE_NOOP("Geldtext", "%1 Euro"))
                .arg(euro);
    return UebersetzenIn(Sprache, "Geldtext", QT_TRANSLATE_NOOP("Geldtext", "%1 Euro %2"))
            .arg(euro)
            .arg(cent);
}
