// SPDX-License-Identifier: GPL-3.0-or-later
#include "uFschein.h"

QString TFahrschein::GetBezeichnung() const
{
    return Bezeichnung;
}

std::uint16_t TFahrschein::GetPreis() const
{
    return Preis;
}

void TFahrschein::SetDaten(const QString& Bezeichnung, std::uint16_t Preis)
{
    this->Bezeichnung = Bezeichnung;
    this->Preis = Preis;
}

void TarifUebernehmen(TFahrschein& Fahrschein, int Index)
{
    if (Index < 0 || Index >= int(Tarife.size()))
        return;
    const TTarif& tarif = Tarife[std::size_t(Index)];
    Fahrschein.SetDaten(tarif.Bezeichnung.toString(), tarif.Preis);
}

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
