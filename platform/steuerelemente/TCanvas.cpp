// SPDX-License-Identifier: GPL-3.0-or-later
#include "TCanvas.h"
#include "Feinstufen.h"
#include "TBitmap.h"
#include "TImage.h"
#include <QPainter>
#include <algorithm>

namespace {
// A rectangle of layout pixels in the device pixels of a ratio; neighbours stay neighbours.
QRect Geraetepixel(const QRect& Flaeche, qreal Verhaeltnis)
{
    const auto punkt = [Verhaeltnis](int X, int Y) {
        return QPoint(qRound(X * Verhaeltnis), qRound(Y * Verhaeltnis));
    };
    return QRect(punkt(Flaeche.left(), Flaeche.top()),
            punkt(Flaeche.right() + 1, Flaeche.bottom() + 1) - QPoint(1, 1));
}

// Paints on the image's picture, one pixel to the pixel, and in device pixels on its finer picture,
// where it has one.
template<class TMalen>
void AufBeidenMalen(TImage& Bild, TMalen Malen)
{
    {
        QPainter maler(&Bild.Picture());
        Malen(maler, 1.0);
    }
    QImage& fein = Bild.Feinbild();
    if (fein.isNull())
        return;
    const qreal verhaeltnis = fein.devicePixelRatio();
    fein.setDevicePixelRatio(1.0);
    {
        QPainter maler(&fein);
        Malen(maler, verhaeltnis);
    }
    fein.setDevicePixelRatio(verhaeltnis);
}
} // namespace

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
    AufBeidenMalen(Bild, [&](QPainter& Maler, qreal Verhaeltnis) {
        Maler.fillRect(Geraetepixel(flaeche, Verhaeltnis), AlsQColor(Pen.Color));
        // A rectangle one or two pixels across is all border.
        const QRect innen = flaeche.adjusted(1, 1, -1, -1);
        if (!innen.isEmpty())
            Maler.fillRect(Geraetepixel(innen, Verhaeltnis), AlsQColor(Brush.Color));
    });
    Bild.update(flaeche);
}

void TCanvas::Draw(int X, int Y, const TBitmap& Bitmap)
{
    const QRect flaeche(X, Y, Bitmap.Width(), Bitmap.Height());
    if (flaeche.isEmpty())
        return;
    // The bitmap's picture for the ratio covers the area's device pixels as they are; one for
    // another ratio is scaled onto them smoothly, the bitmap itself where it has none pixel for
    // pixel, as the control shows a picture of one pixel to the pixel.
    AufBeidenMalen(Bild, [&](QPainter& Maler, qreal Verhaeltnis) {
        const QRect geraet = Geraetepixel(flaeche, Verhaeltnis);
        if (CopyMode == TCopyMode::WHITENESS) {
            Maler.fillRect(geraet, Qt::white);
            return;
        }
        const QImage& passend
                = FuerVerhaeltnis(Bitmap.Image(), Bitmap.FeinereBilder(), Verhaeltnis);
        Maler.setClipRect(geraet);
        if (passend.devicePixelRatio() == Verhaeltnis) {
            Maler.drawImage(QRect(geraet.topLeft(), passend.size()), passend);
            return;
        }
        Maler.setRenderHint(QPainter::SmoothPixmapTransform, &passend != &Bitmap.Image());
        Maler.drawImage(geraet, passend);
    });
    Bild.update(flaeche);
}
