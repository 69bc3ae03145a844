// SPDX-License-Identifier: GPL-3.0-or-later
#include "Wartemessung.h"
#include "Messreihe.h"
#include "Messuhr.h"
#include "TApplication.h"
#include "Tabelle.h"
#include "Verbrauch.h"
#include "uZeit.h"
#include <algorithm>
#include <cstdio>
#include <thread>

namespace {
using namespace std::chrono_literals;

// The literal pump is timed up to this many units and scaled beyond.
constexpr std::int32_t LiteralGemessenBis = 10;
// More than a unit between two timed delays, so that each starts a schedule of its own and
// shows its own wake-up.
constexpr auto Einzelpause = 2ms;
} // namespace

void WartenMessen(std::int32_t n, int Laeufe)
{
    // Short delays are timed over many calls, each alone: in a row they would go on from
    // each other's deadlines, which hides how late each wakes.
    const int aufrufe = std::max(1, 100 / n);
    const std::int32_t literal = std::min(n, LiteralGemessenBis);
    TMessreihe dauer, fehler, anteil, ankerdauer, ankeranteil, verhaeltnis;
    for (int lauf = 0; lauf < Laeufe; ++lauf) {
        double gewartet = 0;
        double verbraucht = 0;
        for (int i = 0; i < aufrufe; ++i) {
            std::this_thread::sleep_for(Einzelpause);
            const auto prozessor = Prozessorzeit();
            const auto beginn = Uhr::now();
            Zeit.Warten(n);
            gewartet += Millisekunden(Uhr::now() - beginn).count();
            verbraucht += Prozessorzeit() - prozessor;
        }
        const double echt = gewartet / aufrufe;
        dauer.Hinzu(echt);
        fehler.Hinzu((echt - n) / n * 100);
        anteil.Hinzu(verbraucht / gewartet * 100);

        const auto prozessor = Prozessorzeit();
        const auto beginn = Uhr::now();
        for (int i = 0; i < literal * AufrufeJeEinheit; ++i)
            TApplication::ProcessMessages();
        const double pumpe = Millisekunden(Uhr::now() - beginn).count();
        ankeranteil.Hinzu((Prozessorzeit() - prozessor) / pumpe * 100);
        ankerdauer.Hinzu(pumpe * n / literal);
        verhaeltnis.Hinzu(pumpe * n / literal / echt);
    }
    const auto was = QStringLiteral("Warten(%1)").arg(n);
    Zeile(was + QStringLiteral(" Dauer, ms"), dauer.Text(3), ankerdauer.Text(1),
            QStringLiteral("Anker ÷ Quendrix %1").arg(verhaeltnis.Text(1)));
    Zeile(was + QStringLiteral(" Abweichung, %"), fehler.Text(2));
    Zeile(was + QStringLiteral(" Prozessor, % eines Kerns"), anteil.Text(2), ankeranteil.Text(1));
}

void AnkerErklaeren()
{
    std::printf("\nAnker von Warten(n): n × %d Aufrufe von processEvents(), ab n = %d "
                "an n = %d gemessen und hochgerechnet.\n",
            AufrufeJeEinheit, LiteralGemessenBis + 1, LiteralGemessenBis);
}
