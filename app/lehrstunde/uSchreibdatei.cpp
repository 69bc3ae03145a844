// SPDX-License-Identifier: GPL-3.0-or-later
#include "uSchreibdatei.h"
#include "Exception.h"
#include <QHash>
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
    const std::size_t behalten = std::min(*Wiederholt, Geschrieben.size());
    Wiederholt.reset();
    Geschrieben.resize(behalten);
    try {
        Datei.Kuerzen(behalten == 0 ? Kopfende : Geschrieben.back().Ende);
    } catch (const EDateifehler& fehler) {
        emit Gescheitert(fehler.Message());
    }
}

// The error must not unwind through the signal that brought the line, into the lesson's step.
// A replay's line that the file has already at its place is counted; one beyond them, or one
// that differs, is written, the file cut back before it.
void TSchreibdatei::Schreiben(const QString& Zeile)
{
    if (Wiederholt) {
        if (*Wiederholt < Geschrieben.size() && Geschrieben[*Wiederholt].Hash == qHash(Zeile)) {
            ++*Wiederholt;
            return;
        }
        Fortsetzen();
    }
    try {
        Datei.Schreiben(Zeile);
        Geschrieben.push_back({qHash(Zeile), Datei.Laenge()});
    } catch (const EDateifehler& fehler) {
        emit Gescheitert(fehler.Message());
    }
}
