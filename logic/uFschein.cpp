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

void TFahrschein::SetDaten(const QString& NeueBezeichnung, std::uint16_t NeuerPreis)
{
    Bezeichnung = NeueBezeichnung;
    Preis = NeuerPreis;
}

void TarifUebernehmen(TFahrschein& Fahrschein, int Index)
{
    if (Index < 0 || Index >= int(Tarife.size()))
        return;
    const TTarif& tarif = Tarife[std::size_t(Index)];
    Fahrschein.SetDaten(tarif.Bezeichnung.toString(), tarif.Preis);
}

QString Beschriftung(const TTarif& Tarif)
{
    const QString preis = Tarif.Preis % 100 == 0 ? QStringLiteral("%1  €.").arg(Tarif.Preis / 100)
                                                 : QStringLiteral("%1  c.").arg(Tarif.Preis);
    return Tarif.Kurzname.toString() + QString(Tarif.Luecke, QLatin1Char(' ')) + preis;
}
