// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "TObject.h"
#include "uGrafik.h"
#include <QString>
#include <cstdint>

struct TMuenzart;

// The delay after each one-pixel step of a coin's roll.
inline constexpr std::int32_t Rolltakt = 10;

// A coin: its value in cents, its nominal diameter in millimetres and its picture. Its kind is
// its class; a plain coin is worth nothing and has no picture file.
class TMuenze : public TObject
{
public:
    TMuenze() = default;

    std::uint16_t GetWert() const { return Wert; }
    double GetDurchmesser() const { return Durchmesser; }

    // The picture's top-left corner and the size its bitmap is cut or extended to.
    void SetKoordinaten(
            std::uint16_t X, std::uint16_t Y, std::uint16_t Breite, std::uint16_t Hoehe);
    void LadeBild(const QString& Dateiname);
    void Verschieben(std::int32_t DX, std::int32_t DY);
    void Zeichnen();
    void Loeschen();
    // Rolls the picture to the right in one-pixel steps, each followed by a delay, until it
    // stands at or beyond ZielX; its y never changes, so a caller passes a ZielY not below it.
    // The coin stays drawn at its last place.
    void Rollen(std::int32_t ZielX, std::int32_t ZielY);

    TBild& GetBild() { return Bild; }

protected:
    // A coin of a kind: the picture exists before the kind's picture file is loaded into it.
    TMuenze(std::uint8_t NeuerWert, double NeuerDurchmesser, const QString& Bilddatei);
    explicit TMuenze(const TMuenzart& Art);

private:
    std::uint8_t Wert = 0;
    TBild Bild;
    double Durchmesser = 0.0;
};
