// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class TFensterFrm;

// The option by which this program runs as one of the processes that Speichermessen starts.
inline constexpr const char* Verkaufsoption = "--verkaeufe";

// The rows of the resident memory after 10 and after Verkaeufe sales without delay, each run a
// process of its own, all at once, since many sales take a while.
void SpeicherMessen(int Laeufe, long Verkaeufe);
// What each such process does: Anzahl sales without delay and in silence, then it prints the
// resident memory after 10 and after all of them, in KiB.
int VerkaufsspeicherAusgeben(TFensterFrm& Fenster, long Anzahl);
