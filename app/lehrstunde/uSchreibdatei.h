// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Zeilendatei.h"
#include <QObject>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <optional>
#include <vector>

// A file of the lesson, written line by line while the machine runs. A line that cannot be
// written ends the file but not the machine: Gescheitert tells it to any number of listeners.
class TSchreibdatei : public QObject
{
    Q_OBJECT

public:
    // Writes the lines of Kopf first. Throws EDateifehler, naming the file, where it cannot be
    // written.
    TSchreibdatei(const QString& Name, const QStringList& Kopf);

    // The run is replayed from its start: the lines to come are the ones already written, in
    // their order, and are counted rather than written again, until Fortsetzen cuts the file
    // back to the lines counted, after which lines are written again. A line that is not the
    // one written at its place, as a live input during the replay brings, parts the run from
    // the file's: the file is cut back there at once and the line written. The file is never
    // emptied on the way, so that no line already written is lost where the program ends
    // meanwhile.
    void Wiederholen();
    void Fortsetzen();

signals:
    // Once, when the file takes no more lines; Meldung names it and why, in the language spoken.
    void Gescheitert(const QString& Meldung);

protected:
    void Schreiben(const QString& Zeile);

private:
    // A line after the head, by the hash of its text, and where it ends in the file. Two lines
    // that differ share a hash about once in 2^64; kept as text, an hour's trace would take nearly
    // 200 megabytes.
    struct TZeile
    {
        std::size_t Hash = 0;
        qint64 Ende = 0;
    };

    TZeilendatei Datei;
    // Where the head ends, and the lines after it.
    qint64 Kopfende = 0;
    std::vector<TZeile> Geschrieben;
    // While a replay runs, how many of its lines it has brought again.
    std::optional<std::size_t> Wiederholt;
};
