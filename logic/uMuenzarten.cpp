// SPDX-License-Identifier: GPL-3.0-or-later
#include "uMuenzarten.h"
#include "Exception.h"
#include "uEinEuro.h"
#include "uFalscherFuffziger.h"
#include "uFuenfer.h"
#include "uFuenfziger.h"
#include "uZehner.h"
#include "uZwanziger.h"
#include "uZweiEuro.h"

namespace {
// One function per coin class, all with the same signature, so that a table row can hold its maker
// as a plain function pointer. Each call makes a new coin that the caller shares in owning.
template<typename Art>
std::shared_ptr<TMuenze> Neu()
{
    return std::make_shared<Art>();
}

// The build reads the picture names from the rows' lines `.Bildname = "…"`.
constexpr TMuenzart MuenzartTabelle[] = {
        {.IstArt = IstEin<TZweiEuro>,
                .Neu = Neu<TZweiEuro>,
                .Klasse = "TZweiEuro",
                .Wert = 200,
                .Durchmesser = 25.75,
                .Bildname = "2-eu",
                .Ablage = TAblage {48, 75, 123, 73},
                .Wechselgeld = true,
                .Knopf = {"ZweiEuBtn", "ZweiEuBtnClick", {520, 416, 49, 49}, 0, 4}},
        {.IstArt = IstEin<TEinEuro>,
                .Neu = Neu<TEinEuro>,
                .Klasse = "TEinEuro",
                .Wert = 100,
                .Durchmesser = 23.25,
                .Bildname = "1-eu",
                .Ablage = TAblage {52, 69, 70, 68},
                .Wechselgeld = true,
                .Knopf = {"EinEuBtn", "EinEuBtnClick", {472, 424, 41, 41}, 5, 1}},
        {.IstArt = IstEin<TFuenfziger>,
                .Neu = Neu<TFuenfziger>,
                .Klasse = "TFuenfziger",
                .Wert = 50,
                .Durchmesser = 24.25,
                .Bildname = "50-cent",
                .Ablage = TAblage {52, 72, 70, 68},
                .Wechselgeld = true,
                .Knopf = {"FuenfzigerBtn", "FuenfzigerBtnClick", {424, 424, 41, 41}, 5, 3}},
        {.IstArt = IstEin<TZwanziger>,
                .Neu = Neu<TZwanziger>,
                .Klasse = "TZwanziger",
                .Wert = 20,
                .Durchmesser = 22.25,
                .Bildname = "20-cent",
                .Ablage = TAblage {58, 66, 66, 65},
                .Wechselgeld = true,
                .Knopf = {"ZwanzigerBtn", "ZwanzigerBtnClick", {336, 432, 33, 33}, 12, 2}},
        {.IstArt = IstEin<TZehner>,
                .Neu = Neu<TZehner>,
                .Klasse = "TZehner",
                .Wert = 10,
                .Durchmesser = 19.75,
                .Bildname = "10-cent",
                .Ablage = TAblage {63, 60, 60, 60},
                .Wechselgeld = true,
                .Knopf = {"ZehnerBtn", "ZehnerBtnClick", {296, 432, 33, 33}, 18, 0}},
        {.IstArt = IstEin<TFuenfer>,
                .Neu = Neu<TFuenfer>,
                .Klasse = "TFuenfer",
                .Wert = 5,
                .Durchmesser = 21.25,
                .Bildname = "5-cent",
                .Ablage = TAblage {57, 63, 66, 63},
                .Wechselgeld = true,
                .Knopf = {"FuenferBtn", "FuenferBtnClick", {256, 432, 33, 33}, 11, 5}},
        {.IstArt = IstEin<TFalscherFuffziger>,
                .Neu = Neu<TFalscherFuffziger>,
                .Klasse = "TFalscherFuffziger",
                .Wert = 50,
                .Durchmesser = 24.0,
                .Bildname = "50-cent-falsch",
                .Ablage = std::nullopt,
                .Wechselgeld = false,
                .Knopf = {"FFuffzigBtn", "FFuffzigBtnClick", {376, 424, 41, 41}, 0, 6},
                .Falschgeld = true},
};
} // namespace

// The span is set at compile time, so code that runs during static initialisation already finds
// the table, and pointers to its rows stay valid as long as the program runs. The rows with
// Wechselgeld set come first, falling in value from 200 to 5; the counterfeit stands last.
constinit const std::span<const TMuenzart> Muenzarten = MuenzartTabelle;

// Finds the row by asking each row's type test about the coin; the first that accepts it wins. The
// value could not decide this, since 50 stands in two rows: a TFalscherFuffziger is passed over by
// the test for TFuenfziger and found in the last row.
const TMuenzart* MuenzartVon(const TMuenze& Muenze)
{
    for (const TMuenzart& art : Muenzarten)
        if (art.IstArt(&Muenze))
            return &art;
    // A coin whose class has no row ends here, so callers must be ready for a null pointer.
    return nullptr;
}

// Compares the address of the test and never calls it, so no coin object is needed. This works
// because an instantiation such as IstEin<TZehner> has one address throughout the program; a
// different function with the same effect would not match.
const TMuenzart& MuenzartMit(bool (*IstArt)(const TObject*))
{
    for (const TMuenzart& art : Muenzarten)
        if (art.IstArt == IstArt)
            return art;
    // The result is a reference and cannot express that nothing was found, unlike the pointer from
    // MuenzartVon, so a missing row is an error.
    throw Exception(QStringLiteral("Diese Münzart steht nicht in der Tabelle der Münzarten."));
}

QString Bilddatei(const TMuenzart& Art)
{
    // For "1-eu" the result is ".\Bilder\1-eu.bmp", a path relative to the current directory.
    // QLatin1String takes each byte as one character, so a Bildname must stay within ASCII.
    return QStringLiteral(".\\Bilder\\") + QLatin1String(Art.Bildname) + QStringLiteral(".bmp");
}
