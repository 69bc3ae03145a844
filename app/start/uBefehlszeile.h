// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "uSprache.h"
#include <QString>
#include <optional>

// What the command line asks of the program. With no arguments the machine starts as always.
struct TBefehlszeile
{
    // Set when the program ends at once with this status: after the help or the version, or
    // when an argument is not understood.
    std::optional<int> Ende;
    // Opens the view of what goes on inside the machine beside it.
    bool Einblick = false;
    // The machine starts paused, with the view open.
    bool Anhalten = false;
    // Where the user's input is recorded as a session, where a session to play is read from,
    // and where the log is written; empty for none. Each is absolute, as named from the folder
    // the program started in, whatever folder it reads its data from.
    QString Aufnehmen;
    QString Abspielen;
    QString Protokoll;
    // Where the run is written as a trace for a trace viewer; empty for none.
    QString Spur;
    // A session to check, without a screen and without starting the machine; empty for none.
    QString Pruefen;

    // The lesson's clock and hold on the input are wanted: the view, a pause, a session, the
    // log or the trace.
    bool Lehrstunde() const
    {
        return Einblick || Anhalten || !Aufnehmen.isEmpty() || !Abspielen.isEmpty()
                || !Protokoll.isEmpty() || !Spur.isEmpty();
    }
    // Every control that a click works on takes the focus, and Space and Enter click it.
    bool Tastatur = false;
    // The language of the machine's own texts, where one was asked for.
    std::optional<TSprache> Sprache;
    // One unit of delay lasts 1/Tempo ms; Vorlaufstempo for the fast-forward.
    double Tempo = 1.0;
    // The machine and the view are shown this many times larger: geometry, fonts and pictures.
    double Zoom = 1.0;
};

// Writes Text to standard output; false, with the reason on standard error, where standard
// output cannot take it, as on a full disk.
bool Ausgeben(const QString& Text);

// Reads the program's arguments and chooses the language that they ask for. The help and the
// version go to standard output, a refusal to standard error, all in that language, else German. It
// needs no application object, so that it works without a screen.
TBefehlszeile BefehlszeileLesen(int argc, char** argv);
