// SPDX-License-Identifier: GPL-3.0-or-later
#include "uAusserBetrieb.h"
#include "TApplication.h"
#include <QWidget>

TAusserBetrieb::TAusserBetrieb(QWidget& NeuesFenster)
    : Fenster(NeuesFenster)
    , Sperre(NeuesFenster)
{
}

// The results of both setters are kept in members, so they outlast this call; painting stops
// before either is changed.
void TAusserBetrieb::Auslaufen()
{
    Fenster.setUpdatesEnabled(false);
    Stummschaltung.emplace(SetKlangausgabe(&Stumm));
    Ruhenende.emplace(Application->SetRuhenBeendet(true));
}
