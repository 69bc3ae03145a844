// SPDX-License-Identifier: GPL-3.0-or-later
#include "uGrafik.h"
#include "Geprueft.h"
#include "TImage.h"

// Draws figures on one shared image and removes them by painting over them in the erase colour.
// Zuordnen of a sheet sets both globals, the image and the sheet; until then drawing and erasing
// have no effect. Ziehen erases, centres and draws in this order, because erasing needs the old
// position. What lay beneath a figure is not kept, so erasing leaves the sheet's colour there.
QPointer<TImage> Zeichenflaeche;
TZeichenblatt* AktuellesBlatt = nullptr;

void TFigur::SetKoordinaten(
        std::int32_t NeuesX1, std::int32_t NeuesY1, std::int32_t NeuesX2, std::int32_t NeuesY2)
{
    X1 = NeuesX1;
    Y1 = NeuesY1;
    X2 = NeuesX2;
    Y2 = NeuesY2;
}

std::int32_t TFigur::GetX() const
{
    return X1;
}

std::int32_t TFigur::GetY() const
{
    return Y1;
}

void TFigur::SetLinienfarbe(TColor Farbe)
{
    Linienfarbe = Farbe;
}

TColor TFigur::GetLinienfarbe() const
{
    return Linienfarbe;
}

void TFigur::SetFuellfarbe(TColor Farbe)
{
    Fuellfarbe = Farbe;
}

TColor TFigur::GetFuellfarbe() const
{
    return Fuellfarbe;
}

// Corners given in reverse contain no point: with X1 = 10 and X2 = 5 no X passes both tests.
bool TFigur::Enthaelt(std::int32_t X, std::int32_t Y) const
{
    return X1 <= X && X <= X2 && Y1 <= Y && Y <= Y2;
}

void TFigur::Loeschen()
{
    if (!AktuellesBlatt)
        return;
    const TColor linie = GetLinienfarbe();
    const TColor fuellung = GetFuellfarbe();
    // Zeichnen is virtual and takes its colours from the members, so a derived figure erases
    // exactly the shape it draws; the saved colours go back afterwards.
    SetFuellfarbe(AktuellesBlatt->GetFuellfarbe());
    SetLinienfarbe(AktuellesBlatt->GetFuellfarbe());
    Zeichnen();
    SetLinienfarbe(linie);
    SetFuellfarbe(fuellung);
}

void TFigur::Verschieben(std::int32_t DX, std::int32_t DY)
{
    X1 = Addieren(X1, DX);
    Y1 = Addieren(Y1, DY);
    X2 = Addieren(X2, DX);
    Y2 = Addieren(Y2, DY);
}

void TFigur::Zentrieren(std::int32_t X, std::int32_t Y)
{
    // The size is taken before the corners change. From X1 = 10 and X2 = 15, centring on 20 gives
    // a width of 5, X1 = 20 - 2 = 18 and X2 = 23.
    const std::int32_t breite = Subtrahieren(X2, X1);
    const std::int32_t hoehe = Subtrahieren(Y2, Y1);
    X1 = Subtrahieren(X, breite / 2);
    Y1 = Subtrahieren(Y, hoehe / 2);
    X2 = Addieren(X1, breite);
    Y2 = Addieren(Y1, hoehe);
}

void TFigur::Zeichnen()
{
    if (!Zeichenflaeche)
        return;
    TCanvas& leinwand = Zeichenflaeche->Canvas();
    leinwand.Pen.Color = Linienfarbe;
    leinwand.Brush.Color = Fuellfarbe;
}

void TFigur::Ziehen(std::int32_t X, std::int32_t Y)
{
    Loeschen();
    Zentrieren(X, Y);
    Zeichnen();
}

void TRechteck::Zeichnen()
{
    // The base call comes first, since Rectangle draws with the pen and brush that it sets.
    TFigur::Zeichnen();
    if (Zeichenflaeche)
        Zeichenflaeche->Canvas().Rectangle(X1, Y1, X2, Y2);
}

std::int32_t TRechteck::GetBreite() const
{
    return Subtrahieren(X2, X1);
}

std::int32_t TRechteck::GetHoehe() const
{
    return Subtrahieren(Y2, Y1);
}

TZeichenblatt::~TZeichenblatt()
{
    // Only the sheet bound last clears the pointer, so that Loeschen never reads a destroyed
    // sheet; one that another has replaced leaves it alone.
    if (AktuellesBlatt == this)
        AktuellesBlatt = nullptr;
}

void TZeichenblatt::Zuordnen(TImage& Bild)
{
    Bild.SetStretch(true);
    Zeichenflaeche = &Bild;
    AktuellesBlatt = this;
    X1 = 0;
    Y1 = 0;
    // The size is read once, at binding: a later change of the image's size reaches the sheet only
    // by a new Zuordnen.
    X2 = Bild.width();
    Y2 = Bild.height();
}

void TBild::SetKoordinaten(std::int32_t X, std::int32_t Y, std::int32_t Breite, std::int32_t Hoehe)
{
    X1 = X;
    Y1 = Y;
    X2 = Breite;
    Y2 = Hoehe;
    Bitmap.SetWidth(Breite);
    Bitmap.SetHeight(Hoehe);
}

bool TBild::Enthaelt(std::int32_t X, std::int32_t Y) const
{
    TRechteck trefferflaeche;
    // For a bitmap 40 wide at X1 = 100 the columns 95 to 140 hit, as the rectangle's test counts
    // both edges; the last painted column is 139.
    trefferflaeche.SetKoordinaten(Subtrahieren(X1, 5), Subtrahieren(Y1, 5),
            Addieren(X1, Bitmap.Width()), Addieren(Y1, Bitmap.Height()));
    return trefferflaeche.Enthaelt(X, Y);
}

void TBild::Loeschen()
{
    TRechteck flaeche;
    flaeche.SetKoordinaten(X1, Y1, Addieren(X1, Bitmap.Width()), Addieren(Y1, Bitmap.Height()));
    if (!AktuellesBlatt || !Zeichenflaeche)
        return;
    flaeche.SetLinienfarbe(AktuellesBlatt->GetFuellfarbe());
    flaeche.SetFuellfarbe(AktuellesBlatt->GetFuellfarbe());
    TCanvas& leinwand = Zeichenflaeche->Canvas();
    // WHITENESS turns the bitmap's area white whatever its pixels are. The mode returns to SRCCOPY
    // so that later draws copy pixels again, and the rectangle then covers the area in the erase
    // colour.
    leinwand.CopyMode = TCopyMode::WHITENESS;
    leinwand.Draw(X1, Y1, Bitmap);
    leinwand.CopyMode = TCopyMode::SRCCOPY;
    flaeche.Zeichnen();
}

// Moves only the corner: X2 and Y2 hold a size here, so they must not follow.
void TBild::Zentrieren(std::int32_t X, std::int32_t Y)
{
    X1 = Subtrahieren(X, Bitmap.Width() / 2);
    Y1 = Subtrahieren(Y, Bitmap.Height() / 2);
}

void TBild::Zeichnen()
{
    if (!Zeichenflaeche)
        return;
    TCanvas& leinwand = Zeichenflaeche->Canvas();
    leinwand.CopyMode = TCopyMode::SRCCOPY;
    leinwand.Draw(X1, Y1, Bitmap);
}

void TBild::Ziehen(std::int32_t X, std::int32_t Y)
{
    // A point that misses the picture leaves it where it is; one that hits becomes its new centre.
    if (!Enthaelt(X, Y))
        return;
    Loeschen();
    Zentrieren(X, Y);
    Zeichnen();
}

void TBild::LadeBild(const QString& Dateiname)
{
    // Loeschen measures the current bitmap, so a picture already drawn has to be erased before
    // another of a different size is loaded.
    Bitmap.LoadFromFile(Dateiname);
}
