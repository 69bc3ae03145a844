// SPDX-License-Identifier: GPL-3.0-or-later
#include "uMuenze.h"
#include "uMuenzarten.h"
#include "uProtokoll.h"
#include "uZeit.h"

// Builds a coin from its row in the coin table and passes drawing calls on to the picture it owns.
// The row constructor delegates to the one that takes plain values, whose body loads the file once
// the picture member exists. Rollen combines these calls into an animation that returns only when
// the coin has arrived.
TMuenze::TMuenze(std::uint8_t NeuerWert, double NeuerDurchmesser, const QString& Bilddatei)
    : Wert(NeuerWert)
    , Durchmesser(NeuerDurchmesser)
{
    LadeBild(Bilddatei);
}

TMuenze::TMuenze(const TMuenzart& Art)
    : TMuenze(Art.Wert, Art.Durchmesser, Bilddatei(Art))
{
}

void TMuenze::SetKoordinaten(
        std::uint16_t X, std::uint16_t Y, std::uint16_t Breite, std::uint16_t Hoehe)
{
    Bild.SetKoordinaten(X, Y, Breite, Hoehe);
}

void TMuenze::LadeBild(const QString& Dateiname)
{
    Bild.LadeBild(Dateiname);
}

void TMuenze::Verschieben(std::int32_t DX, std::int32_t DY)
{
    Bild.Verschieben(DX, DY);
}

void TMuenze::Zeichnen()
{
    Bild.Zeichnen();
}

void TMuenze::Loeschen()
{
    Bild.Loeschen();
}

void TMuenze::Rollen(std::int32_t ZielX, std::int32_t ZielY)
{
    const TProtokollschritt schritt(__func__);
    while (Bild.GetX() < ZielX || Bild.GetY() < ZielY) {
        // Erased before the move, while the picture still has the coordinates it was drawn at.
        // From x 10 to ZielX 13 this makes three steps.
        Loeschen();
        Verschieben(1, 0);
        Zeichnen();
        Zeit.Warten(Rolltakt);
    }
}
