// SPDX-License-Identifier: GPL-3.0-or-later
#include "uTarifbeschriftung.h"
#include <QFontMetrics>
#include <cstdlib>

QString Tarifbeschriftung(const TTarif& Tarif, TSprache Sprache, const QFontMetrics& Schrift)
{
    if (Sprache == TSprache::Deutsch)
        return Beschriftung(Tarif, Sprache);
    const QString deutsch = QString::fromUtf8(Tarif.Kurzname);
    const int ziel = Schrift.horizontalAdvance(deutsch + QString(Tarif.Luecke, QLatin1Char(' ')));
    const QString kurzname = Tariftext(deutsch, Sprache);
    // At least one blank; each further one brings the price nearer until it passes the place.
    QString vorn = kurzname + QLatin1Char(' ');
    for (QString weiter = vorn + QLatin1Char(' ');
            std::abs(Schrift.horizontalAdvance(weiter) - ziel)
            < std::abs(Schrift.horizontalAdvance(vorn) - ziel);
            weiter += QLatin1Char(' '))
        vorn = weiter;
    return vorn + Preisbeschriftung(Tarif);
}
