// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

// A text file written line by line, each line handed to the kernel as it is written, so that a
// crash loses none that was written. The file is created or emptied when the object is made; the
// object closes it. A write that fails is told once on standard error and the lines after it are
// dropped, so that the machine goes on.
class TZeilendatei
{
public:
    // Throws EFCreateError with a German sentence of the cause where the name leads to a folder,
    // to something other than an ordinary file, or to a place that cannot be written.
    explicit TZeilendatei(const QString& Name);
    ~TZeilendatei();
    TZeilendatei(const TZeilendatei&) = delete;
    TZeilendatei& operator=(const TZeilendatei&) = delete;

    // Writes Zeile as UTF-8 with a line feed after it.
    void Schreiben(const QString& Zeile);

    const QString& Name() const { return Dateiname; }

private:
    void Scheitern(int Fehlernummer);

    QString Dateiname;
    int Deskriptor = -1;
    bool Gescheitert = false;
};
