// SPDX-License-Identifier: GPL-3.0-or-later
#include "Warteprotokoll.h"
#include "Exception.h"
#include "uZeit.h"
#include <algorithm>

// Logs delays by listening to the signal of Zeit. A beginning appends an entry and puts its index
// on Offen; an end closes the innermost open one, so delays nested in others pair up correctly.
TWarteprotokoll::TWarteprotokoll()
    : Beobachter(QObject::connect(&Zeit, &TZeit::Gewartet,
            [this](TZeit::TWartephase Phase, std::int32_t n, std::int32_t) {
                if (Phase == TZeit::TWartephase::Beginn) {
                    Offen.push_back(Wartezeiten.size());
                    Wartezeiten.push_back({n, Uhr::now(), {}});
                } else if (Phase == TZeit::TWartephase::Ende) {
                    Wartezeiten[Offen.back()].Ende = Uhr::now();
                    Offen.pop_back();
                }
            }))
{
}

TWarteprotokoll::~TWarteprotokoll()
{
    // The connected function holds this object's address and must not be called after it is gone.
    QObject::disconnect(Beobachter);
}

// Tries each starting place in turn. Anzahl must be at least 1, as the last entry is found at i +
// Anzahl - 1.
std::pair<TWartezeit, TWartezeit> TWarteprotokoll::Folge(std::int32_t n, std::size_t Anzahl) const
{
    for (std::size_t i = 0; i + Anzahl <= Wartezeiten.size(); ++i)
        if (std::all_of(Wartezeiten.begin() + i, Wartezeiten.begin() + i + Anzahl,
                    [n](const TWartezeit& w) { return w.n == n; }))
            return {Wartezeiten[i], Wartezeiten[i + Anzahl - 1]};
    throw Exception(QStringLiteral("Keine Folge von %1 × Warten(%2)").arg(Anzahl).arg(n));
}
