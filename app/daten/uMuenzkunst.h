// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QImage>
#include <QRgb>
#include <QSize>

// The kinds of coin the machine knows, each drawn with its value side up.
enum class TMuenzsorte { Fuenfer, Zehner, Zwanziger, Fuenfziger, EinEuro, ZweiEuro, Falschgeld };

// A coin centred in the top Sichtbar rows of a picture of that size, on the flat colour
// Hintergrund, which no pixel of the coin itself takes.
QImage MuenzeZeichnen(TMuenzsorte Sorte, QSize Groesse, int Sichtbar, QRgb Hintergrund);

// The program's symbol, a ticket machine with a coin, square and transparent around it.
QImage SymbolZeichnen(int Groesse);

// The symbol in the sixteen colours of its own colour table.
QImage AufSechzehnFarben(const QImage& Bild);
