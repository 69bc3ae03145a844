// SPDX-License-Identifier: GPL-3.0-or-later
#include "Probeverkauf.h"
#include "uFenster.h"
#include "uFuenfziger.h"
#include "uMuenzarten.h"
#include "uOhneVerzoegerung.h"
#include <QRadioButton>
#include <numeric>

namespace {
// Plays one fixed sale by clicking the tariff and then the coin, and describes what it asked of
// the clock. The recording sells with delays and sounds replaced by recorders, whose lists Folgen
// groups into runs and Einheiten adds up.
constexpr int Verkaufstarif = 0;

const TMuenzart& Verkaufsmuenze()
{
    return Muenzart<TFuenfziger>();
}
} // namespace

void Verkaufen(TFensterFrm& Fenster)
{
    Fenster.TarifwaehlerRGrp.Item(Verkaufstarif)->click();
    // The coin is recognised by the address of its kind, so Muenzart must give the very object
    // that the buttons refer to; without a match nothing is paid.
    for (const TFensterFrm::TMuenzknopf& knopf : Fenster.Muenzknoepfe)
        if (&knopf.Art == &Verkaufsmuenze())
            knopf.Knopf.click();
}

void Aufraeumen(TFensterFrm& Fenster)
{
    Fenster.AusgabeImgClick();
    Fenster.FscheinPnlClick();
}

QString Verkaufsname()
{
    return QStringLiteral("Verkauf, Tarif %1 mit %2 Cent")
            .arg(Verkaufstarif)
            .arg(Verkaufsmuenze().Wert);
}

std::int64_t TVerkaufsablauf::Einheiten() const
{
    const std::int64_t warten = std::accumulate(Wartezeiten.begin(), Wartezeiten.end(), 0LL);
    return std::accumulate(Klaenge.begin(), Klaenge.end(), warten,
            [](std::int64_t Summe, const TKlang& Klang) { return Summe + Klang.Dauer; });
}

std::vector<TWartefolge> TVerkaufsablauf::Folgen() const
{
    // Only neighbours are joined: 5, 5, 20, 5 becomes 2 × 5, 1 × 20, 1 × 5.
    std::vector<TWartefolge> folgen;
    for (const std::int32_t n : Wartezeiten)
        if (!folgen.empty() && folgen.back().n == n)
            ++folgen.back().Anzahl;
        else
            folgen.push_back({n, 1});
    return folgen;
}

TVerkaufsablauf VerkaufAufzeichnen(TFensterFrm& Fenster)
{
    const TOhneVerzoegerung sofort;
    const TKlangaufzeichnung stumm;
    Verkaufen(Fenster);
    // Copied before the clearing, so that delays or sounds from it stay out.
    TVerkaufsablauf ablauf {sofort.Wartezeiten, stumm.Klaenge};
    Aufraeumen(Fenster);
    return ablauf;
}
