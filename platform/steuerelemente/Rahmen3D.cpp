// SPDX-License-Identifier: GPL-3.0-or-later
#include "Rahmen3D.h"
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QWidget>

// Draws the edges of controls: bevels as nested one-pixel frames that use up the caller's
// rectangle from outside in, and the style's focus frame two pixels inside the control.
void Rahmen3D(QPainter& Maler, QRect& Flaeche, const QColor& Oben, const QColor& Unten, int Breite)
{
    for (int i = 0; i < Breite && !Flaeche.isEmpty(); ++i) {
        const int l = Flaeche.left(), t = Flaeche.top(), r = Flaeche.right(), b = Flaeche.bottom();
        // Oben stops a pixel short, leaving two corners to Unten: with l = 0 and r = 3 it fills
        // columns 0 to 2.
        Maler.fillRect(QRect(QPoint(l, t), QPoint(r - 1, t)), Oben);
        Maler.fillRect(QRect(QPoint(l, t), QPoint(l, b - 1)), Oben);
        Maler.fillRect(QRect(QPoint(r, t), QPoint(r, b)), Unten);
        Maler.fillRect(QRect(QPoint(l, b), QPoint(r, b)), Unten);
        Flaeche.adjust(1, 1, -1, -1);
    }
}

void Fokusrahmen(QPainter& Maler, const QWidget& Steuerelement)
{
    if (!Steuerelement.hasFocus())
        return;
    QStyleOptionFocusRect option;
    option.initFrom(&Steuerelement);
    option.rect = Steuerelement.rect().adjusted(2, 2, -2, -2);
    Steuerelement.style()->drawPrimitive(
            QStyle::PE_FrameFocusRect, &option, &Maler, &Steuerelement);
}
