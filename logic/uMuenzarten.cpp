// SPDX-License-Identifier: GPL-3.0-or-later
#include "uMuenzarten.h"
#include "Exception.h"
#include "uEinEuro.h"
#include "uFalscherFuffziger.h"
#include "uFuenfer.h"
#include "uFuenfziger.h"
#include "uMuenzer.h"
#include "uZehner.h"
#include "uZwanziger.h"
#include "uZweiEuro.h"

namespace {
template<typename Art>
std::shared_ptr<TMuenze> Neu()
{
    return std::make_shared<Art>();
}
} // namespace

const std::array<TMuenzart, 7> Muenzarten = {{
        {IstEin<TZweiEuro>, Neu<TZweiEuro>, "TZweiEuro", 200, 25.75, "2-eu",
                TAblage {48, 75, 123, 73}, &ZweiEuro},
        {IstEin<TEinEuro>, Neu<TEinEuro>, "TEinEuro", 100, 23.25, "1-eu", TAblage {52, 69, 70, 68},
                &EinEuro},
        {IstEin<TFuenfziger>, Neu<TFuenfziger>, "TFuenfziger", 50, 24.25, "50-cent",
                TAblage {52, 72, 70, 68}, &Fuenfziger},
        {IstEin<TZwanziger>, Neu<TZwanziger>, "TZwanziger", 20, 22.25, "20-cent",
                TAblage {58, 66, 66, 65}, &Zwanziger},
        {IstEin<TZehner>, Neu<TZehner>, "TZehner", 10, 19.75, "10-cent", TAblage {63, 60, 60, 60},
                &Zehner},
        {IstEin<TFuenfer>, Neu<TFuenfer>, "TFuenfer", 5, 21.25, "5-cent", TAblage {57, 63, 66, 63},
                &Fuenfer},
        {IstEin<TFalscherFuffziger>, Neu<TFalscherFuffziger>, "TFalscherFuffziger", 50, 24.0,
                "50-cent-falsch", std::nullopt, nullptr},
}};

const TMuenzart* MuenzartVon(const TMuenze& Muenze)
{
    for (const TMuenzart& art : Muenzarten)
        if (art.IstArt(&Muenze))
            return &art;
    return nullptr;
}

const TMuenzart& MuenzartMit(bool (*IstArt)(const TObject*))
{
    for (const TMuenzart& art : Muenzarten)
        if (art.IstArt == IstArt)
            return art;
    throw Exception(QStringLiteral("Diese Münzart steht nicht in der Tabelle der Münzarten."));
}

QString Bilddatei(const TMuenzart& Art)
{
    return QStringLiteral(".\\Bilder\\") + QLatin1String(Art.Bildname) + QStringLiteral(".bmp");
}
