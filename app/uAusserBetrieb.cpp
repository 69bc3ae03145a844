// SPDX-License-Identifier: GPL-3.0-or-later
#include "uAusserBetrieb.h"
#include "TApplication.h"
#include <QWidget>

// Auslaufen switches sound and delays for the whole application, and the destructor switches them
// back.
TAusserBetrieb::TAusserBetrieb(QWidget& NeuesFenster)
    : Fenster(NeuesFenster)
    , Sperre(NeuesFenster)
{
}

TAusserBetrieb::~TAusserBetrieb()
{
    // KlangVorher is still null here, so restoring it would replace the current sound output.
    if (!Laeuft)
        return;
    SetKlangausgabe(KlangVorher);
    Application->SetRuhenBeendet(false);
}

void TAusserBetrieb::Auslaufen()
{
    Laeuft = true;
    Fenster.setUpdatesEnabled(false);
    KlangVorher = GetKlangausgabe();
    SetKlangausgabe(&Stumm);
    Application->SetRuhenBeendet(true);
}
