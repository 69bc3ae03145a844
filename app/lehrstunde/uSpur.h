// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "uProtokollzeilen.h"
#include "uSchreibdatei.h"
#include <QString>
#include <cstdint>

// The run as a trace that trace viewers open (Perfetto, chrome://tracing): Chrome's trace event
// format, a JSON object whose "traceEvents" hold each step and each delay as a pair of events,
// "B" as it begins and "E" as it ends, one unit of the machine's clock as 1,000 µs. The events of
// one thread nest as the steps do, a handler inside the delay it interrupted; they are written one
// a line as they happen, so that a pair always stands in the order the viewer nests it by, also at
// one unit.
class TSpur : public TSchreibdatei
{
    Q_OBJECT

public:
    // The microseconds of one unit in the trace.
    static constexpr std::int64_t MikrosekundenJeEinheit = 1000;

    // Throws EDateifehler, naming the file, where it cannot be written.
    TSpur(TProtokollzeilen& NeueZeilen, const QString& Dateiname);
    ~TSpur() override;

    // Ends what still runs at the last unit told and closes the JSON; once, before the file is
    // left. Later events are not written.
    void Abschliessen();

private:
    void Ereignis(const char* Phase, std::int64_t Einheit, const TProtokollzeilen::TEbene& Ebene,
            const QString& Ergebnis);

    TProtokollzeilen& Zeilen;
    std::int64_t LetzteEinheit = 0;
    bool Abgeschlossen = false;
};
