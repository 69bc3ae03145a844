// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "TBitmap.h"
#include "TColor.h"
#include "TObject.h"
#include <QPointer>
#include <QString>
#include <cstdint>

class TImage;

// A figure: a bounding rectangle with a pen and a fill colour. It draws on the image bound
// last and erases itself in the fill colour of the sheet bound last. A figure and its bitmap are
// freed when their owner lets them go.
class TFigur : public TObject
{
public:
    virtual void SetKoordinaten(
            std::int32_t NeuesX1, std::int32_t NeuesY1, std::int32_t NeuesX2, std::int32_t NeuesY2);
    virtual std::int32_t GetX() const;
    virtual std::int32_t GetY() const;
    virtual void SetLinienfarbe(TColor Farbe);
    virtual TColor GetLinienfarbe() const;
    virtual void SetFuellfarbe(TColor Farbe);
    virtual TColor GetFuellfarbe() const;
    // All four edges belong to the figure.
    virtual bool Enthaelt(std::int32_t X, std::int32_t Y) const;
    virtual void Loeschen();
    virtual void Verschieben(std::int32_t DX, std::int32_t DY);
    // Of an odd size the extra pixel falls to the right of and below the point.
    virtual void Zentrieren(std::int32_t X, std::int32_t Y);
    // A plain figure only hands its colours to the canvas.
    virtual void Zeichnen();
    virtual void Ziehen(std::int32_t X, std::int32_t Y);

protected:
    std::int32_t X1 = 0;
    std::int32_t Y1 = 0;
    std::int32_t X2 = 0;
    std::int32_t Y2 = 0;
    TColor Linienfarbe = clBlack;
    TColor Fuellfarbe = clBlack;
};

// A rectangle over the columns X1 to X2 - 1 and the rows Y1 to Y2 - 1.
class TRechteck : public TFigur
{
public:
    void Zeichnen() override;
    virtual std::int32_t GetBreite() const;
    virtual std::int32_t GetHoehe() const;
};

// The sheet that covers a whole image: binding it makes that image the surface of every figure
// and its fill colour their erase colour.
class TZeichenblatt : public TRechteck
{
public:
    ~TZeichenblatt() override;
    virtual void Zuordnen(TImage& Bild);
};

// A bitmap drawn opaquely with its top-left corner at (X1, Y1). X2 and Y2 hold the width and
// height last given to SetKoordinaten; every other operation takes its extent from the bitmap.
class TBild : public TFigur
{
public:
    void SetKoordinaten(
            std::int32_t X, std::int32_t Y, std::int32_t Breite, std::int32_t Hoehe) override;
    // A point hits the picture from 5 pixels left of and above its corner up to one column and
    // one row beyond its last painted ones.
    bool Enthaelt(std::int32_t X, std::int32_t Y) const override;
    void Loeschen() override;
    // Centres the bitmap's area on the point.
    void Zentrieren(std::int32_t X, std::int32_t Y) override;
    void Zeichnen() override;
    void Ziehen(std::int32_t X, std::int32_t Y) override;
    virtual void LadeBild(const QString& Dateiname);

    const TBitmap& GetBitmap() const { return Bitmap; }

private:
    TBitmap Bitmap;
};

// The image on whose canvas every figure draws; it empties itself when its control goes.
extern QPointer<TImage> Zeichenflaeche;
// The sheet bound last; its fill colour is the erase colour.
extern TZeichenblatt* AktuellesBlatt;
