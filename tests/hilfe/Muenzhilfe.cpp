// SPDX-License-Identifier: GPL-3.0-or-later
#include "Muenzhilfe.h"
#include "uMuenzarten.h"
#include "uSListe.h"

// Makes coins by class name and reads the coins and their total value out of a list. Summe adds up
// what Inhalt returns, so an empty list gives 0.
const std::map<QString, TMuenzfabrik>& Muenzfabriken()
{
    static const std::map<QString, TMuenzfabrik> fabriken = [] {
        std::map<QString, TMuenzfabrik> nachName;
        for (const TMuenzart& art : Muenzarten)
            nachName.emplace(QLatin1String(art.Klasse), art.Neu);
        return nachName;
    }();
    return fabriken;
}

TMuenzen Inhalt(const TListe& Liste)
{
    TListe kopie = Liste;
    TMuenzen muenzen;
    kopie.ZumAnfang();
    const std::uint16_t anzahl = kopie.GetAnzahl();
    for (std::uint16_t i = 0; i < anzahl; ++i) {
        // An element that is no TMuenze becomes a null pointer here; Summe therefore needs a list
        // of coins only.
        muenzen.push_back(std::dynamic_pointer_cast<TMuenze>(kopie.GetElement()));
        kopie.Weiter();
    }
    return muenzen;
}

int Summe(const TListe& Liste)
{
    int cent = 0;
    for (const auto& muenze : Inhalt(Liste))
        cent += muenze->GetWert();
    return cent;
}
