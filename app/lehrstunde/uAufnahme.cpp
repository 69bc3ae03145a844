// SPDX-License-Identifier: GPL-3.0-or-later
#include "uAufnahme.h"
#include "Installation.h"
#include "uSitzung.h"
#include <QStringList>

namespace {
QStringList Kopf(bool Tastatur)
{
    QStringList kopf {QString::fromUtf8(Sitzungskennung)};
    // Without keyboard operation this line is left out, and the head has two lines instead of
    // three.
    if (Tastatur)
        kopf << QString::fromUtf8(Tastaturzeile);
    kopf << QStringLiteral("# Aufgenommen von Quendrix %1: jede Zeile eine Eingabe, zuerst die "
                           "Einheit der Uhr, zu der sie ankam.")
                    .arg(QLatin1String(QuendrixVersion));
    return kopf;
}
} // namespace

TAufnahme::TAufnahme(const QString& Name, bool Tastatur)
    : TSchreibdatei(Name, Kopf(Tastatur))
{
}

void TAufnahme::Schreiben(std::int64_t Einheit, const TEingabe& Eingabe)
{
    // This slot hides the base's function of the same name, hence the qualifier; at unit 812 the
    // line is "812 " and then the input's text.
    TSchreibdatei::Schreiben(QString::number(Einheit) + QLatin1Char(' ') + Eingabe.Text());
}
