// SPDX-License-Identifier: GPL-3.0-or-later
#include "uProtokoll.h"
#include <QMetaMethod>

TProtokoll Protokoll;

bool TProtokoll::Gehoert() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&TProtokoll::Beendet));
}

TProtokollschritt::TProtokollschritt(const char* NeuerSchritt)
    : Schritt(NeuerSchritt)
{
    emit Protokoll.Begonnen(Schritt);
}

// A listener only looks; what it cannot show must not end the machine's step, nor the program
// while an error unwinds through this step.
TProtokollschritt::~TProtokollschritt()
{
    try {
        emit Protokoll.Beendet(Schritt, Ergebnis);
    } catch (...) {
    }
}

bool TProtokollschritt::Antwort(bool Ja)
{
    if (Protokoll.Gehoert())
        Ergebnis = Ja ? QStringLiteral("echt") : QStringLiteral("nicht echt");
    return Ja;
}
