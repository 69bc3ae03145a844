// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

// The line that names the runs, then the head of the table, in Markdown.
void Tabellenkopf(int Laeufe);
// One row: the quantity, the figure of Quendrix, that of its anchor and how they compare.
void Zeile(const QString& Groesse, const QString& Quendrix, const QString& Anker = {},
        const QString& Vergleich = {});
