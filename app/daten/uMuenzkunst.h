// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QColor>
#include <QImage>
#include <QRgb>
#include <QSize>
#include <QString>

// The shades of one metal: light where a face turns to the light from the top left, dark where
// it turns away.
struct TMetall
{
    QColor Hell;
    QColor Mittel;
    QColor Dunkel;
};

inline const TMetall Kupfer {QColor(248, 190, 146), QColor(190, 104, 54), QColor(98, 44, 20)};
inline const TMetall NordischesGold {
        QColor(252, 238, 164), QColor(210, 172, 76), QColor(118, 86, 26)};
inline const TMetall Messing {QColor(254, 240, 170), QColor(220, 184, 82), QColor(124, 92, 28)};
inline const TMetall Kupfernickel {
        QColor(252, 252, 254), QColor(188, 190, 196), QColor(98, 100, 108)};
// The counterfeit's alloy has neither the colour nor the lustre of the real one.
inline const TMetall Falschmetall {
        QColor(176, 175, 171), QColor(140, 139, 135), QColor(86, 86, 84)};

// What a kind of coin shows on its value side; a coin of one metal has no core.
struct TPraegung
{
    TMetall Ring;
    TMetall Kern;
    double Kernradius = 0.0;
    QString Zahl;
    QString Legende;
    bool Glanz = true;
};

// The 2-euro coin, which the program's symbol shows too.
inline const TPraegung ZweiEuroPraegung {
        Kupfernickel, Messing, 0.73, QStringLiteral("2"), QStringLiteral("EURO"), true};

// A coin with its value side up, centred in the top Sichtbar rows of a picture of that size, on
// the flat colour Hintergrund, which no pixel of the coin itself takes.
QImage MuenzeZeichnen(const TPraegung& Praegung, QSize Groesse, int Sichtbar, QRgb Hintergrund);

// The program's symbol, a ticket machine with a coin, square and transparent around it.
QImage SymbolZeichnen(int Groesse);

// The symbol in the sixteen colours of its own colour table.
QImage AufSechzehnFarben(const QImage& Bild);
