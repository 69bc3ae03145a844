// SPDX-License-Identifier: GPL-3.0-or-later
#include "uAusserBetrieb.h"
#include "TApplication.h"
#include <QWidget>

// Holds the door's lock and later the sound and delay hooks as guards in members, so they last as
// long as this object.
TAusserBetrieb::TAusserBetrieb(QWidget& NeuesFenster, TEingangstuer& Tuer)
    : Fenster(NeuesFenster)
    , Riegel(Tuer.Verschliessen())
{
}

void TAusserBetrieb::Auslaufen()
{
    Fenster.setUpdatesEnabled(false);
    Stummschaltung.emplace(SetKlangausgabe(&Stumm));
    // Comes last, so that painting and sound are already off when the delays end.
    Ruhenende.emplace(Application->SetRuhenBeendet(true));
}
