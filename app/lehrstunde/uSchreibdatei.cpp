// SPDX-License-Identifier: GPL-3.0-or-later
#include "uSchreibdatei.h"
#include "Exception.h"
#include <algorithm>

TSchreibdatei::TSchreibdatei(const QString& Name, const QStringList& Kopf)
    : Datei(Name)
{
    for (const QString& zeile : Kopf)
        Datei.Schreiben(zeile);
    Kopfende = Datei.Laenge();
}

void TSchreibdatei::Wiederholen()
{
    Wiederholt = 0;
}

void TSchreibdatei::Fortsetzen()
{
    if (!Wiederholt)
        return;
    const std::size_t behalten = std::min(*Wiederholt, Zeilenenden.size());
    Wiederholt.reset();
    Zeilenenden.resize(behalten);
    try {
        Datei.Kuerzen(behalten == 0 ? Kopfende : Zeilenenden.back());
    } catch (const EDateifehler& fehler) {
        emit Gescheitert(fehler.Message());
    }
}

// The error must not unwind through the signal that brought the line, into the lesson's step.
// A replay's line that the file has already is counted; one beyond them is written.
void TSchreibdatei::Schreiben(const QString& Zeile)
{
    if (Wiederholt && (*Wiederholt)++ < Zeilenenden.size())
        return;
    try {
        Datei.Schreiben(Zeile);
        Zeilenenden.push_back(Datei.Laenge());
    } catch (const EDateifehler& fehler) {
        emit Gescheitert(fehler.Message());
    }
}
