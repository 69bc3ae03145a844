// SPDX-License-Identifier: GPL-3.0-or-later
#include "uMuenzliste.h"
#include "uMuenze.h"

std::vector<const TMuenze*> MuenzenIn(const TListe& Liste)
{
    std::vector<const TMuenze*> muenzen;
    // Place 0 always exists, so an empty list gives an empty span; a reference that a removal left
    // there is not counted.
    for (const auto& element : Liste.Stand().Plaetze.subspan(1))
        if (const auto* muenze = dynamic_cast<const TMuenze*>(element.get()))
            muenzen.push_back(muenze);
    return muenzen;
}

std::int32_t Wert(const TListe& Liste)
{
    std::int32_t wert = 0;
    // Elements that are not coins add nothing.
    for (const TMuenze* muenze : MuenzenIn(Liste))
        wert += muenze->GetWert();
    return wert;
}
