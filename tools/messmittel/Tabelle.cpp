// SPDX-License-Identifier: GPL-3.0-or-later
#include "Tabelle.h"
#include <cstdio>

void Tabellenkopf(int Laeufe)
{
    std::printf("Median (Spanne) über %d Läufe; Quendrix und Anker im selben Lauf\n\n", Laeufe);
    Zeile(QStringLiteral("Größe"), QStringLiteral("Quendrix"), QStringLiteral("Anker"),
            QStringLiteral("Vergleich"));
    // Markdown takes the row above as the head only if this row of dashes follows it directly.
    Zeile(QStringLiteral("---"), QStringLiteral("---"), QStringLiteral("---"),
            QStringLiteral("---"));
}

void Zeile(const QString& Groesse, const QString& Quendrix, const QString& Anker,
        const QString& Vergleich)
{
    // The pointers from qPrintable last only until the end of this statement, so the conversions
    // stay inside the call.
    std::printf("| %s | %s | %s | %s |\n", qPrintable(Groesse), qPrintable(Quendrix),
            qPrintable(Anker), qPrintable(Vergleich));
}
