// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Haken.h"
#include "uSitzung.h"
#include <QObject>
#include <QPointer>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class TLehrstunde;
class TProtokollzeilen;
class TSchreibdatei;

// The lesson's way back: the run so far is replayed from a fresh machine to an earlier unit at
// fast-forward, and stands there, paused. The machine that ran is given up first: its handlers,
// which may still run beneath the request, wind down at once, with no waits, tones or log, and
// only then is it dropped. The log's lines and the files that follow them are brought again by
// the replay, so that going on from there gives the run of a straight replay. Input taken while
// the machine stands back, other than the replay's own, begins a new branch: the inputs after it
// are dropped.
class TRueckschritt : public QObject
{
    Q_OBJECT

public:
    // Neubau drops the machine given up, where there is one, and builds a fresh one with its
    // lesson and whatever follows it; it returns the lesson.
    using TNeubau = std::function<TLehrstunde&()>;
    TRueckschritt(TNeubau NeuerNeubau, TProtokollzeilen& NeueZeilen, TSitzung Gespielt);

    // Takes over the first machine's lesson, into which the session played is being played.
    void Uebernehmen(TLehrstunde& Erste);
    // A file that follows the log or the lesson's input, kept across the replays.
    void DateiFolgen(TSchreibdatei& Datei);

    // To the unit where the log's entry before the clock's unit was written, or to the start.
    void SchrittZurueck();
    // To the unit before the clock's.
    void EinheitZurueck();
    // A unit ahead by fast-forward, one passed by a replay.
    void Gehen(std::int64_t Einheit);
    void Zurueck(std::int64_t Einheit);

    // The inputs of the run so far and those to come in it, each at its unit.
    const TSitzung& Verlauf() const { return Sitzung; }

signals:
    // A fresh machine stands where it was asked to.
    void Angekommen();

private:
    void Neubauen();
    void Nehmen(std::int64_t Einheit, const TEingabe& Eingabe);
    void Pruefen();

    TNeubau Neubau;
    TProtokollzeilen& Zeilen;
    TSitzung Sitzung;
    // How many inputs of the run the machine has taken.
    std::size_t Genommen = 0;
    // The unit of each line of the log so far.
    std::vector<std::int64_t> Zeileneinheiten;
    TLehrstunde* Lehrstunde = nullptr;
    std::vector<QPointer<TSchreibdatei>> Dateien;
    // The unit that a replay runs to, from the request until the fresh machine stands there.
    std::optional<std::int64_t> Ziel;
    // From the fresh machine's building until it is sent on its way, where it stands already.
    bool Baut = false;
    double Tempovorher = 1.0;
    std::optional<THaken<bool>::TWache> Ruhenende;
};
