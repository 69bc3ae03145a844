// SPDX-License-Identifier: GPL-3.0-or-later
#include "Textdatei.h"
#include <cstddef>
#include <cstdint>

// Any bytes as the content of the maintenance notice: the lines hold no line ending, and there
// are never more lines than the text has characters and one.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Daten, std::size_t Groesse)
{
    const QStringList zeilen = Textzeilen(
            QByteArray::fromRawData(reinterpret_cast<const char*>(Daten), qsizetype(Groesse)));
    if (std::size_t(zeilen.size()) > Groesse + 1)
        __builtin_trap();
    for (const QString& zeile : zeilen)
        if (zeile.contains(QLatin1Char('\n')) || zeile.contains(QLatin1Char('\r')))
            __builtin_trap();
    return 0;
}
