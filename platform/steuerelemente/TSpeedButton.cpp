// SPDX-License-Identifier: GPL-3.0-or-later
#include "TSpeedButton.h"
#include "Feinstufen.h"
#include "Klickregeln.h"
#include "Rahmen3D.h"
#include <QPainter>
#include <algorithm>
#include <array>

namespace {
// The colours of a button's two frames, outer top-left and bottom-right, then inner: a
// pressed button turns both inside out.
constexpr std::array<QPalette::ColorRole, 4> Erhaben
        = {QPalette::Light, QPalette::Shadow, QPalette::Button, QPalette::Dark};
// Erhaben with the two colours of each frame swapped, so that paintEvent can index either table in
// the same way.
constexpr std::array<QPalette::ColorRole, 4> Eingedrueckt
        = {QPalette::Shadow, QPalette::Light, QPalette::Dark, QPalette::Button};
// The glyph with its lower-left pixel's colour transparent.
QPixmap Durchsichtig(const QImage& Bild)
{
    // The loop below writes whole QRgb values, which needs 32 bits a pixel with alpha. A null
    // image stays null and gives a null pixmap, which paintEvent takes as no glyph.
    QImage durchsichtig = Bild.convertToFormat(QImage::Format_ARGB32);
    if (!durchsichtig.isNull()) {
        // Copied before the loop, which clears this very pixel too. The comparison includes alpha,
        // so only exact matches become transparent.
        const QRgb hintergrund = durchsichtig.pixel(0, durchsichtig.height() - 1);
        for (int y = 0; y < durchsichtig.height(); ++y) {
            auto* zeile = reinterpret_cast<QRgb*>(durchsichtig.scanLine(y));
            for (int x = 0; x < durchsichtig.width(); ++x)
                if (zeile[x] == hintergrund)
                    zeile[x] = qRgba(0, 0, 0, 0);
        }
    }
    return QPixmap::fromImage(durchsichtig);
}
} // namespace

TSpeedButton::TSpeedButton(QWidget* Eltern)
    : QAbstractButton(Eltern)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
}

void TSpeedButton::SetFlat(bool Ein)
{
    Flach = Ein;
    update();
}

void TSpeedButton::SetGlyph(const QImage& Bild, const QList<QImage>& Feiner)
{
    Glyph = Durchsichtig(Bild);
    Feinglyphen.clear();
    for (const QImage& bild : Feiner)
        Feinglyphen << Durchsichtig(bild);
    // The caller may pass the pictures in any order; the list is kept by rising ratio.
    std::sort(Feinglyphen.begin(), Feinglyphen.end(), [](const QPixmap& a, const QPixmap& b) {
        return a.devicePixelRatio() < b.devicePixelRatio();
    });
    update();
}

// The glyph for the device painted on, which the painter reduces smoothly where the ratios
// differ.
const QPixmap& TSpeedButton::Glyphe(QPainter& Maler) const
{
    const QPixmap& glyphe
            = FuerVerhaeltnis(Glyph, Feinglyphen, Maler.device()->devicePixelRatioF());
    // Compares addresses, not pictures: whichever picture is not Glyph itself is drawn with smooth
    // scaling.
    if (&glyphe != &Glyph)
        Maler.setRenderHint(QPainter::SmoothPixmapTransform);
    return glyphe;
}

void TSpeedButton::enterEvent(QEnterEvent* Ereignis)
{
    UnterMaus = true;
    update();
    QAbstractButton::enterEvent(Ereignis);
}

void TSpeedButton::leaveEvent(QEvent* Ereignis)
{
    UnterMaus = false;
    update();
    QAbstractButton::leaveEvent(Ereignis);
}

void TSpeedButton::paintEvent(QPaintEvent*)
{
    QPainter maler(this);
    const QPalette& palette = this->palette();
    // Only the frames use this rectangle. Glyph and text start from rect() again, so they are
    // centred in the whole button.
    QRect flaeche = rect();
    const bool unten = isDown();
    maler.fillRect(flaeche, palette.color(QPalette::Button));
    if (!Flach) {
        const auto& rollen = unten ? Eingedrueckt : Erhaben;
        Rahmen3D(maler, flaeche, palette.color(rollen[0]), palette.color(rollen[1]), 1);
        Rahmen3D(maler, flaeche, palette.color(rollen[2]), palette.color(rollen[3]), 1);
    } else if (isEnabled() && (unten || UnterMaus)) {
        // A flat button has a single frame, and a disabled one has none even under the mouse.
        Rahmen3D(maler, flaeche, palette.color(unten ? QPalette::Dark : QPalette::Light),
                palette.color(unten ? QPalette::Light : QPalette::Dark), 1);
    }
    // A pressed button shows its face one pixel down and to the right.
    const QRect inhalt = unten ? rect().translated(1, 1) : rect();
    if (!Glyph.isNull()) {
        // The place takes its size from Glyph even where a finer picture is drawn, which is then
        // scaled into it. A 16 by 16 glyph has its centre at 7, 7 and a 25 by 25 button at 12, 12,
        // so the glyph moves by 5, 5, or by 6, 6 while pressed.
        const QRect ort(QPoint(), Glyph.size());
        maler.drawPixmap(ort.translated(inhalt.center() - ort.center()), Glyphe(maler));
    }
    // Stands before the return below, so that a button without text reaches it too.
    Fokusrahmen(maler, *this);
    if (text().isEmpty())
        return;
    if (isEnabled()) {
        maler.setPen(palette.color(QPalette::ButtonText));
        maler.drawText(inhalt, Qt::AlignCenter, text());
    } else {
        maler.setPen(palette.color(QPalette::Light));
        // The light copy goes first, one pixel down and to the right, so that the dark text covers
        // it and only an engraved edge remains.
        maler.drawText(inhalt.translated(1, 1), Qt::AlignCenter, text());
        maler.setPen(palette.color(QPalette::Dark));
        maler.drawText(inhalt, Qt::AlignCenter, text());
    }
}

// Space and Enter click as they are released, as on any of Qt's buttons.
void TSpeedButton::keyPressEvent(QKeyEvent* Ereignis)
{
    // A key that the helper does not take goes on to the base class; the release below follows the
    // same pattern.
    if (!EingabeDruecken(*this, *Ereignis))
        QAbstractButton::keyPressEvent(Ereignis);
}

void TSpeedButton::keyReleaseEvent(QKeyEvent* Ereignis)
{
    if (!EingabeLoslassen(*this, *Ereignis))
        QAbstractButton::keyReleaseEvent(Ereignis);
}
