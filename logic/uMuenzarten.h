// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "TObject.h"
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

class TMuenze;

// Where the output tray lays a coin: the top of its picture, the size at which the tray shows
// it, and how far the next coin moves on.
struct TAblage
{
    std::uint16_t Y;
    std::uint16_t Breite;
    std::uint16_t Hoehe;
    std::int32_t Vorschub;
};

// One kind of coin. The names are plain data, so that a program that only draws the pictures
// can read them too: the picture file is Bilder/<Bildname>.bmp below the working directory.
struct TMuenzart
{
    bool (*IstArt)(const TObject*);
    std::shared_ptr<TMuenze> (*Neu)();
    const char* Klasse;
    std::uint8_t Wert;
    double Durchmesser;
    const char* Bildname;
    // None for the counterfeit, which the tray never lays out.
    std::optional<TAblage> Ablage;
    // The prototype from which change of this kind is made; none where no change is paid.
    std::shared_ptr<TMuenze>* Vorbild;
};

// Every kind, the largest value first as change is paid, the counterfeit last. Adding a kind
// is a row here, a class and a picture.
extern const std::array<TMuenzart, 7> Muenzarten;

// The first row whose kind the coin is, or none for a plain coin.
const TMuenzart* MuenzartVon(const TMuenze& Muenze);

// The row of kind Art, which its constructor reads; found by the row's is-a test.
const TMuenzart& MuenzartMit(bool (*IstArt)(const TObject*));
template<typename Art>
const TMuenzart& Muenzart()
{
    return MuenzartMit(IstEin<Art>);
}

// The picture file as the program names it, relative to the working directory.
QString Bilddatei(const TMuenzart& Art);
