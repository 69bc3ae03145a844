// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QColor>
#include <QRect>

class QPainter;

// Paints Breite nested one-pixel frames: top row and left column in Oben, right column and
// bottom row in Unten, and shrinks Flaeche by them, as the window system's own 3-D frames do.
void Rahmen3D(QPainter& Maler, QRect& Flaeche, const QColor& Oben, const QColor& Unten, int Breite);

class QWidget;

// Qt's focus frame inside the control's edge while it has the focus; without it nothing is
// painted, so a control that never takes the focus looks as ever.
void Fokusrahmen(QPainter& Maler, const QWidget& Steuerelement);
