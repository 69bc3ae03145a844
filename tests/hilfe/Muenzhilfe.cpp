// SPDX-License-Identifier: GPL-3.0-or-later
#include "Muenzhilfe.h"
#include "uMuenzarten.h"
#include "uSListe.h"

// Gives tests a lookup of coin factories by class name, filled once on first use, and a snapshot
// of a list's coins in order.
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

TMuenzen Inhalt(TListe& Liste)
{
    TMuenzen muenzen;
    // The walk moves the list's own cursor, so a test of the position has to read it before
    // calling this.
    Liste.ZumAnfang();
    const std::uint16_t anzahl = Liste.GetAnzahl();
    for (std::uint16_t i = 0; i < anzahl; ++i) {
        // An element that is no TMuenze enters the result as a null pointer.
        muenzen.push_back(std::dynamic_pointer_cast<TMuenze>(Liste.GetElement()));
        Liste.Weiter();
    }
    return muenzen;
}
