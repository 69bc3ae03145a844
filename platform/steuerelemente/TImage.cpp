// SPDX-License-Identifier: GPL-3.0-or-later
#include "TImage.h"
#include "Feinstufen.h"
#include "Rahmen3D.h"
#include <QPainter>

// Keeps a picture that is made white on first use, and beside it a copy scaled to device pixels.
// Feinbild renews that copy when the ratio has changed, and paintEvent shows it only while its
// ratio matches the paint device's, else the plain picture.
TImage::TImage(QWidget* Eltern)
    : QWidget(Eltern)
{
}

QImage& TImage::Picture()
{
    if (Bild.isNull()) {
        Bild = QImage(size(), QImage::Format_RGB32);
        Bild.fill(Qt::white);
        FeinbildMachen();
    }
    return Bild;
}

QImage& TImage::Feinbild()
{
    // A missing copy counts as ratio 1, so nothing is rebuilt on a plain screen.
    const qreal verhaeltnis = Fein.isNull() ? 1.0 : Fein.devicePixelRatio();
    if (!Bild.isNull() && verhaeltnis != devicePixelRatioF())
        FeinbildMachen();
    return Fein;
}

void TImage::FeinbildMachen()
{
    const qreal verhaeltnis = devicePixelRatioF();
    if (verhaeltnis == 1.0) {
        Fein = QImage();
        return;
    }
    const QSize groesse = Feingroesse(Bild.size(), verhaeltnis);
    // Scaled from Bild without blending, so finer detail drawn earlier is lost here.
    Fein = Bild.scaled(groesse, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    Fein.setDevicePixelRatio(verhaeltnis);
}

void TImage::SetStretch(bool Ein)
{
    if (Strecken == Ein)
        return;
    Strecken = Ein;
    update();
}

void TImage::paintEvent(QPaintEvent* Ereignis)
{
    if (Bild.isNull())
        return;
    QPainter maler(this);
    if (!Fein.isNull() && Fein.devicePixelRatio() == maler.device()->devicePixelRatioF())
        maler.drawImage(
                Strecken ? QRectF(rect()) : QRectF(QPointF(), Fein.deviceIndependentSize()), Fein);
    else if (Strecken)
        maler.drawImage(rect(), Bild);
    else
        maler.drawImage(Ereignis->rect(), Bild, Ereignis->rect());
    Fokusrahmen(maler, *this);
}
