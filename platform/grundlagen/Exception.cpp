// SPDX-License-Identifier: GPL-3.0-or-later
#include "Exception.h"
#include "Plattformtext.h"

// The named errors fetch their sentence through Plattformtext as they are constructed, so a later
// change of language leaves it alone. The base also stores it as UTF-8, because what() hands out a
// pointer that must last as long as the exception.
Exception::Exception(const QString& NeueMeldung)
    : Meldung(NeueMeldung)
    , MeldungUtf8(NeueMeldung.toUtf8())
{
}

ERangeError::ERangeError()
    : Exception(Plattformtext(
            "Plattform", "Fehler bei Bereichsprüfung: der Wert passt nicht in sein Feld."))
{
}

EIntOverflow::EIntOverflow()
    : Exception(Plattformtext("Plattform", "Integer-Überlauf: das Ergebnis passt nicht in 32 Bit."))
{
}

EDateifehler::EDateifehler(const QString& NeueMeldung, const QString& Grund)
    : Exception(NeueMeldung)
    , Ursache(Grund)
{
}

// One arg call fills both places, so a file named "a%2.txt" keeps its "%2" instead of having the
// cause put there.
EFOpenError::EFOpenError(const QString& Dateiname, const QString& Grund)
    : EDateifehler(Plattformtext("Plattform", "Die Datei „%1“ kann nicht gelesen werden: %2")
                           .arg(Dateiname, Grund),
            Grund)
{
}

EFCreateError::EFCreateError(const QString& Dateiname, const QString& Grund)
    : EDateifehler(Plattformtext("Plattform", "Die Datei „%1“ kann nicht geschrieben werden: %2")
                           .arg(Dateiname, Grund),
            Grund)
{
}

EModulfehler::EModulfehler(const QString& Dateiname, const QString& Grund)
    : EDateifehler(Plattformtext("Plattform", "Die Bibliothek „%1“ lässt sich nicht laden: %2")
                           .arg(Dateiname, Grund),
            Grund)
{
}

// The cause survives only inside the message, and a handler for EDateifehler does not catch this
// error.
EInvalidGraphic::EInvalidGraphic(const QString& Dateiname, const QString& Grund)
    : Exception(Plattformtext("Plattform", "Die Datei „%1“ ist kein gültiges Bild: %2")
                        .arg(Dateiname, Grund))
{
}
