// SPDX-License-Identifier: GPL-3.0-or-later
#include "TCanvas.h"
#include "TBitmap.h"
#include "TImage.h"
#include <QPainter>
#include <algorithm>

TCanvas::TCanvas(TImage& NeuesBild)
    : Bild(NeuesBild)
{
}

void TCanvas::Rectangle(int L, int T, int R, int B)
{
    const QRect flaeche = QRect(
            QPoint(std::min(L, R), std::min(T, B)), QPoint(std::max(L, R) - 1, std::max(T, B) - 1));
    if (flaeche.isEmpty())
        return;
    QImage& bild = Bild.Picture();
    {
        QPainter maler(&bild);
        maler.fillRect(flaeche, AlsQColor(Pen.Color));
        // A rectangle one or two pixels across is all border.
        const QRect innen = flaeche.adjusted(1, 1, -1, -1);
        if (!innen.isEmpty())
            maler.fillRect(innen, AlsQColor(Brush.Color));
    }
    Bild.update(flaeche);
}

void TCanvas::Draw(int X, int Y, const TBitmap& Bitmap)
{
    const QRect flaeche(X, Y, Bitmap.Width(), Bitmap.Height());
    if (flaeche.isEmpty())
        return;
    QImage& bild = Bild.Picture();
    {
        QPainter maler(&bild);
        if (CopyMode == TCopyMode::WHITENESS)
            maler.fillRect(flaeche, Qt::white);
        else
            maler.drawImage(X, Y, Bitmap.Image());
    }
    Bild.update(flaeche);
}
