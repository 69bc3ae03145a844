// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

// A text file written line by line, each line handed to the kernel as it is written, so that a
// crash loses none that was written, and each line whole or not at all. The file is created or
// emptied when the object is made, its old content kept first as the file's name with "~"
// appended, beside the file itself where a symbolic link leads to it. The object closes it.
class TZeilendatei
{
public:
    // Throws EFCreateError with a sentence of the cause, in the language chosen, where the name
    // leads to a folder, to something other than an ordinary file, or to a place that cannot be
    // written, or where the old content cannot be kept; the file is then as it was.
    explicit TZeilendatei(const QString& Name);
    ~TZeilendatei();
    TZeilendatei(const TZeilendatei&) = delete;
    TZeilendatei& operator=(const TZeilendatei&) = delete;

    // Writes Zeile as UTF-8 with a line feed after it. Where it cannot be written whole, as on a
    // full disk, the file is cut back to the end of the line before, takes no line after it, and
    // this throws EDateifehler, naming the file and the cause; later lines are dropped.
    void Schreiben(const QString& Zeile);

    // Cuts the file back to its first Laenge bytes, the end of a line written, where the next
    // line then goes. Throws EDateifehler as Schreiben does.
    void Kuerzen(qint64 Laenge);
    // Where the last whole line ends.
    qint64 Laenge() const { return Ende; }

    const QString& Name() const { return Dateiname; }

private:
    [[noreturn]] void Abbrechen(int Fehlernummer);

    QString Dateiname;
    int Deskriptor = -1;
    // Where the last whole line ends.
    qint64 Ende = 0;
    bool Gescheitert = false;
};
