// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Zeilendatei.h"
#include <QObject>
#include <QString>
#include <QStringList>

// A file of the lesson, written line by line while the machine runs. A line that cannot be
// written ends the file but not the machine: Gescheitert tells it to any number of listeners.
class TSchreibdatei : public QObject
{
    Q_OBJECT

public:
    // Writes the lines of Kopf first. Throws EDateifehler, naming the file, where it cannot be
    // written.
    TSchreibdatei(const QString& Name, const QStringList& Kopf);

signals:
    // Once, when the file takes no more lines; Meldung names it and why, in the language spoken.
    void Gescheitert(const QString& Meldung);

protected:
    void Schreiben(const QString& Zeile);

private:
    TZeilendatei Datei;
};
