// SPDX-License-Identifier: GPL-3.0-or-later
#include "uSchreibdatei.h"
#include "Exception.h"

TSchreibdatei::TSchreibdatei(const QString& Name, const QStringList& Kopf)
    : Datei(Name)
{
    for (const QString& zeile : Kopf)
        Datei.Schreiben(zeile);
}

// The error must not unwind through the signal that brought the line, into the lesson's step.
void TSchreibdatei::Schreiben(const QString& Zeile)
{
    try {
        Datei.Schreiben(Zeile);
    } catch (const EDateifehler& fehler) {
        emit Gescheitert(fehler.Message());
    }
}
