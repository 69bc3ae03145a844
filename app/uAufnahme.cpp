// SPDX-License-Identifier: GPL-3.0-or-later
#include "uAufnahme.h"
#include "Installation.h"
#include "uSitzung.h"

TAufnahme::TAufnahme(const QString& Name, bool Tastatur)
    : Datei(Name)
{
    Datei.Schreiben(QString::fromUtf8(Sitzungskennung));
    if (Tastatur)
        Datei.Schreiben(QString::fromUtf8(Tastaturzeile));
    Datei.Schreiben(QStringLiteral("# Aufgenommen von Quendrix %1: jede Zeile eine Eingabe, "
                                   "zuerst die Einheit der Uhr, zu der sie ankam.")
                            .arg(QLatin1String(QuendrixVersion)));
}

// The unit and the input's own text share one line with a space between: a click on 50 Cent at
// unit 120 becomes "120 Klick 50 Cent". TEingabe::Lesen takes back the part after that first
// space.
void TAufnahme::Schreiben(std::int64_t Einheit, const TEingabe& Eingabe)
{
    Datei.Schreiben(QString::number(Einheit) + QLatin1Char(' ') + Eingabe.Text());
}
