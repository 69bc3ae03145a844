// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QList>
#include <QSize>
#include <QString>
#include <array>

// The device pixel ratios above 1 for which the coins' pictures and glyphs are drawn anew, at
// that many times their size: a screen between two takes the larger, reduced.
inline constexpr std::array<double, 2> Feinstufen {1.5, 2.0};

// The size of a picture drawn for a ratio: the drawing and the reading of it agree on it.
inline QSize Feingroesse(QSize Groesse, double Stufe)
{
    return (QSizeF(Groesse) * Stufe).toSize();
}

// The file of a picture drawn for a ratio, beside the picture's own: "a/b.bmp" at 1.5 is
// "a/b-150.bmp"; at 1 the picture's own.
inline QString Feindatei(const QString& Datei, double Stufe)
{
    if (Stufe == 1.0)
        return Datei;
    const qsizetype punkt = Datei.lastIndexOf(QLatin1Char('.'));
    const qsizetype ende = punkt > Datei.lastIndexOf(QLatin1Char('/')) ? punkt : Datei.size();
    return QString(Datei).insert(ende, QStringLiteral("-%1").arg(qRound(Stufe * 100)));
}

// Of a picture and its finer ones (by their ratio, the smallest first) the one for a device of
// the ratio: the picture's own where the ratio is 1 or no finer one is drawn, else the first drawn
// for at least the ratio, or the finest, which is then reduced or enlarged.
template<class TBildart>
const TBildart& FuerVerhaeltnis(
        const TBildart& Eigen, const QList<TBildart>& Feiner, qreal Verhaeltnis)
{
    if (Verhaeltnis <= 1.0 || Feiner.isEmpty())
        return Eigen;
    for (const TBildart& fein : Feiner)
        if (fein.devicePixelRatio() >= Verhaeltnis)
            return fein;
    return Feiner.back();
}
