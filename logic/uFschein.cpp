// SPDX-License-Identifier: GPL-3.0-or-later
#include "uFschein.h"
#include <algorithm>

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
    Fahrschein.SetDaten(QString::fromUtf8(tarif.Bezeichnung), tarif.Preis);
}

QString Tariftext(const QString& Text, TSprache Sprache)
{
    // The German text itself is the lookup key, in the context "Tarif". The temporary UTF-8 array
    // lives until the call returns, so the pointer into it holds that long.
    return UebersetzenIn(Sprache, "Tarif", Text.toUtf8().constData());
}

QString Preisbeschriftung(const TTarif& Tarif)
{
    // A price of 400 gives "4  €.", while 50 gives "50  c.".
    return Tarif.Preis % 100 == 0 ? QStringLiteral("%1  €.").arg(Tarif.Preis / 100)
                                  : QStringLiteral("%1  c.").arg(Tarif.Preis);
}

QString Beschriftung(const TTarif& Tarif, TSprache Sprache)
{
    const QString preis = Preisbeschriftung(Tarif);
    const QString deutsch = QString::fromUtf8(Tarif.Kurzname);
    const QString kurzname = Tariftext(deutsch, Sprache);
    // Name and gap together keep the German length: "Hin-Rück" has 8 characters and 6 blanks, so a
    // translation of 10 characters gets 4. From 14 characters on the gap stays at 1, so name and
    // price never touch.
    const qsizetype luecke
            = std::max<qsizetype>(1, Tarif.Luecke + deutsch.size() - kurzname.size());
    return kurzname + QString(luecke, QLatin1Char(' ')) + preis;
}
