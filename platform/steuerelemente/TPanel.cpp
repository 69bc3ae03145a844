// SPDX-License-Identifier: GPL-3.0-or-later
#include "TPanel.h"
#include "Rahmen3D.h"
#include <QPainter>

namespace {
// Paints a panel from the outside in: an optional border, the outer and inner bevels, the fill
// with its centred caption, and last the focus frame. The Rahmen3D calls shrink one shared
// rectangle, so their order sets the nesting and the fill covers only what is left. SetKlickbar
// asks for no repaint, as it changes only whether the mouse reaches the panel.
constexpr int Randbreite = 2;

QColor Kantenfarbe(const QPalette& Palette, TBevelCut Art, bool Oben)
{
    // Raised edges are light at the top and dark below; other kinds the reverse.
    const bool hell = (Art == TBevelCut::bvRaised) == Oben;
    return Palette.color(hell ? QPalette::Light : QPalette::Dark);
}
} // namespace

TPanel::TPanel(QWidget* Eltern)
    : QFrame(Eltern)
{
}

void TPanel::SetColor(TColor NeueFarbe)
{
    Farbe = NeueFarbe;
    update();
}

void TPanel::SetCaption(const QString& Text)
{
    Beschriftung = Text;
    update();
}

void TPanel::SetBevelInner(TBevelCut Art)
{
    InnenKante = Art;
    update();
}

void TPanel::SetBevelWidth(int Breite)
{
    Kantenbreite = Breite;
    update();
}

void TPanel::SetBorderStyle(TBorderStyle Art)
{
    Rand = Art;
    update();
}

QPoint TPanel::Klientenursprung() const
{
    // Must match the two one-pixel frames in paintEvent; bevels do not move the origin.
    return Rand == TBorderStyle::bsSingle ? QPoint(Randbreite, Randbreite) : QPoint();
}

void TPanel::SetKlickbar(bool Ein)
{
    Klickbar = Ein;
    setAttribute(Qt::WA_TransparentForMouseEvents, !Ein);
}

void TPanel::paintEvent(QPaintEvent*)
{
    QPainter maler(this);
    QRect flaeche = rect();
    const QPalette& palette = this->palette();
    if (Rand == TBorderStyle::bsSingle) {
        Rahmen3D(maler, flaeche, palette.color(QPalette::Dark), palette.color(QPalette::Light), 1);
        Rahmen3D(maler, flaeche, palette.color(QPalette::Shadow), palette.color(QPalette::Button),
                1);
    }
    const QColor fuellung = AlsQColor(Farbe);
    for (TBevelCut kante : {AussenKante, InnenKante}) {
        if (kante == TBevelCut::bvNone)
            continue;
        Rahmen3D(maler, flaeche, Kantenfarbe(palette, kante, true),
                Kantenfarbe(palette, kante, false), Kantenbreite);
    }
    maler.fillRect(flaeche, fuellung);
    maler.setPen(palette.color(QPalette::WindowText));
    maler.drawText(flaeche, Qt::AlignCenter, Beschriftung);
    Fokusrahmen(maler, *this);
}
