// SPDX-License-Identifier: GPL-3.0-or-later
#include "uProtokolldatei.h"
#include "uProtokollzeilen.h"

// Passes each signalled line to Schreiben as unit, tab and text; with this as context, the
// connection ends with either object.
TProtokolldatei::TProtokolldatei(TProtokollzeilen& Zeilen, const QString& Dateiname)
    : TSchreibdatei(Dateiname, {})
{
    connect(&Zeilen, &TProtokollzeilen::Zeile, this,
            [this](std::int64_t Einheit, const QString& Text) {
                Schreiben(QString::number(Einheit) + QLatin1Char('\t') + Text);
            });
}
