// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QColor>
#include <QRect>

class QPainter;

// Paints Breite nested one-pixel frames: top row and left column in Oben, right column and
// bottom row in Unten, and shrinks Flaeche by them, as the window system's own 3-D frames do.
void Rahmen3D(QPainter& Maler, QRect& Flaeche, const QColor& Oben, const QColor& Unten, int Breite);
