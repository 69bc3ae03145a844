// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Exception.h"
#include "uEingabe.h"
#include <QString>
#include <vector>

// A session file: UTF-8 text, the version line first, then one input a line, its unit first
// ("1520 Klick 50 Cent", "2400 Taste Tab", "3000 Schliessen"); "#" begins a comment line. From
// version 2 on a click names a control whose handler took it, a key may name the control it acts
// on ("3268 Taste Leertaste auf 5 Cent"), and a line "Bedienung: Tastatur" before the first
// input says that the session ran under keyboard operation.
inline constexpr char Sitzungskennung[] = "Quendrix-Sitzung 2";
inline constexpr char ErsteSitzungskennung[] = "Quendrix-Sitzung 1";
inline constexpr char Tastaturzeile[] = "Bedienung: Tastatur";
// Far more than a lesson's inputs need, so that a wrong file cannot fill the memory.
inline constexpr qint64 GroessteSitzung = 1024 * 1024;

// A session cannot be played: the file cannot be read, or a line says nothing the front knows.
class ESitzungsfehler : public EDateifehler
{
public:
    ESitzungsfehler(const QString& Dateiname, const QString& Grund);
};

// A session as read: its version, its mode, and its inputs in their order, each at its unit.
struct TSitzung
{
    int Version = 2;
    bool Tastatur = false;
    std::vector<TSitzungsschritt> Schritte;
};

// The session in Datei. A click names one of the front's Teile with a click of its own, or in a
// file of version 1 any of them, by its name or its caption, and so does the control that a key
// acts on; names and keywords are compared in their Vergleichsform, and a "#" begins a comment
// at the end of a line too. Each name is kept as the screen reader says it. Throws
// ESitzungsfehler with a German sentence of the cause, the line where there is one, and the
// nearest names where one is near.
TSitzung SitzungLesen(const QString& Datei, const std::vector<TFrontteil>& Teile);

// What a check of the session in Datei tells in one line: "stunde.txt: 12 Eingaben, letzte bei
// Einheit 5100, Bedienung mit der Maus."
QString Sitzungsbericht(const QString& Datei, const TSitzung& Sitzung);
