// SPDX-License-Identifier: GPL-3.0-or-later
#include "uGeldtext.h"

QLocale Regionaleinstellungen()
{
    const QLocale system = QLocale::system();
    if (system.language() == QLocale::C)
        return QLocale(QLocale::German, QLocale::Germany);
    return system;
}

QString Anzeigetext(std::int32_t Cent, const QLocale& Region)
{
    return Region.toString(Cent / 100.0, 'f', 2).rightJustified(30, QLatin1Char(' '));
}

QString Preistext(std::uint16_t Cent, const QLocale& Region)
{
    // The machine takes euro coins: its tickets are priced in euros with their two decimals,
    // whatever currency the region would show.
    return Region.toCurrencyString(Cent / 100.0, QStringLiteral("€"), 2)
            .rightJustified(5, QLatin1Char(' '));
}
