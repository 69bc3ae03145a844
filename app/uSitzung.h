// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Exception.h"
#include "uEingabe.h"
#include <QString>
#include <QStringList>
#include <vector>

// A session file: UTF-8 text, the version line first, then one input a line, its unit first
// ("1520 Klick 50 Cent", "2400 Taste Tab", "3000 Schliessen"); "#" begins a comment line.
inline constexpr char Sitzungskennung[] = "Quendrix-Sitzung 1";
// Far more than a lesson's inputs need, so that a wrong file cannot fill the memory.
inline constexpr qint64 GroessteSitzung = 1024 * 1024;

// A session cannot be played: the file cannot be read, or a line says nothing the front knows.
class ESitzungsfehler : public EDateifehler
{
public:
    ESitzungsfehler(const QString& Dateiname, const QString& Grund);
};

// The inputs of the session in Datei, in their order, each at its unit; a click names one of
// Klickziele. Throws ESitzungsfehler with a German sentence of the cause, and the line where
// there is one.
std::vector<TSitzungsschritt> SitzungLesen(const QString& Datei, const QStringList& Klickziele);
