// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Klangaufzeichnung.h"
#include <QString>
#include <cstddef>
#include <cstdint>
#include <vector>

class TFensterFrm;

// The sale that the table times: the first tariff paid with a 50-cent coin, which leaves change
// for the tray to lay out.
void Verkaufen(TFensterFrm& Fenster);
// Takes the change and the ticket, so that the next sale starts from the idle front.
void Aufraeumen(TFensterFrm& Fenster);
// The sale as the table names it, for instance "Verkauf, Tarif 0 mit 50 Cent".
QString Verkaufsname();

// A run of delays in a row with the same n.
struct TWartefolge
{
    std::int32_t n = 0;
    std::size_t Anzahl = 0;
};

// What the sale asks of the clock, in the order it asks: every delay's n and every sound.
struct TVerkaufsablauf
{
    std::vector<std::int32_t> Wartezeiten;
    std::vector<TKlang> Klaenge;

    // The units of all delays and tones together: how long the sale lasts at its pace.
    std::int64_t Einheiten() const;
    std::vector<TWartefolge> Folgen() const;
};

// Sells once at zero delay and in silence and records what the sale asked for.
TVerkaufsablauf VerkaufAufzeichnen(TFensterFrm& Fenster);
