// SPDX-License-Identifier: GPL-3.0-or-later
#include "uProtokoll.h"

TProtokoll* Protokoll = nullptr;

TProtokollschritt::TProtokollschritt(const char* Schritt)
    : Schritt(Schritt)
{
    if (Protokoll)
        Protokoll->Beginnen(Schritt);
}

// The listener only looks; what it cannot show must not end the machine's step, nor the program
// while an error unwinds through this step.
TProtokollschritt::~TProtokollschritt()
{
    if (!Protokoll)
        return;
    try {
        Protokoll->Beenden(Schritt, Ergebnis);
    } catch (...) {
    }
}

bool TProtokollschritt::Antwort(bool Ja)
{
    if (Protokoll)
        Ergebnis = Ja ? QStringLiteral("echt") : QStringLiteral("nicht echt");
    return Ja;
}
