// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "TObject.h"
#include <QRect>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>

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

// The front's button that inserts a coin of a kind: its name and its handler's, its place in the
// window, how far down the slot picture its coin starts so that it rolls in at the slot's
// middle, and its place in the front's order of creation, in which the controls overlap and a
// screen reader lists them.
struct TMuenzknopfart
{
    const char* Name;
    const char* Klick;
    QRect Ort;
    std::int32_t Einwurfhoehe;
    int Anlage;
};

// One kind of coin. The names are plain data, so that a program that only draws the pictures
// can read them too: the picture file is Bilder/<Bildname>.bmp below the working directory,
// and the button's glyph bears the same name.
struct TMuenzart
{
    bool (*IstArt)(const TObject*);
    std::shared_ptr<TMuenze> (*Neu)();
    const char* Klasse;
    std::uint8_t Wert;
    // The nominal diameter, which the check holds a coin to.
    double Durchmesser;
    const char* Bildname;
    // None for a kind that the tray never lays out.
    std::optional<TAblage> Ablage;
    // Whether change is paid in this kind: the coin handler then holds a prototype of it, whose
    // picture loads as the handler is made.
    bool Wechselgeld;
    TMuenzknopfart Knopf;
    // The counterfeit, which the check refuses and the tray never lays out.
    bool Falschgeld = false;
};

// Every kind, the largest value first as change is paid, the counterfeit last. Adding a kind
// is a row here, a class and a picture.
extern const std::span<const TMuenzart> Muenzarten;

inline bool IstFalschgeld(const TMuenzart& Art)
{
    return Art.Falschgeld;
}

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
