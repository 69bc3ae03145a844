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
    // back to the lines counted, after which lines are written again. The file is never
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
    TZeilendatei Datei;
    // Where the head ends, and each line after it.
    qint64 Kopfende = 0;
    std::vector<qint64> Zeilenenden;
    // While a replay runs, how many of its lines it has brought again.
    std::optional<std::size_t> Wiederholt;
};
