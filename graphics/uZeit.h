// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Haken.h"
#include "TApplication.h"
#include "TObject.h"
#include <QObject>
#include <QString>
#include <chrono>
#include <cstdint>
#include <functional>
#include <limits>

// The number of message pump calls that one unit of Warten stands for; only its overflow test
// is kept, since one unit lasts a fixed time here.
inline constexpr std::int32_t AufrufeJeEinheit = 22400;

// How many units late a delay may wake and the next still go on from its deadline: with every
// core busy the slide and the roll keep their sums with this bound (README, Performance); a
// longer stall starts anew. Catching up squeezes at most this many units out of the steps after.
inline constexpr std::int32_t Nachholgrenze = 10;

// The tempo of the fast-forward: a unit lasts no real time, a delay handles no events and draws
// nothing, and no tone sounds; the lesson's clock still counts every unit.
inline constexpr double Vorlaufstempo = std::numeric_limits<double>::infinity();

// The stopwatch, the date and time as text, and the delay that paces every animation.
class TZeit : public QObject, public TObject
{
    Q_OBJECT

public:
    virtual QString Datum() const;
    virtual QString Uhrzeit() const;
    virtual std::int32_t GetStartzeit() const;
    virtual std::int32_t GetStoppzeit() const;
    virtual std::int32_t GetDauer() const;
    virtual QString DauerAlsText() const;
    // Waits n units, handling every event meanwhile, so that handlers run nested inside it.
    // One unit lasts a millisecond of time not spent in those handlers. A delay that begins
    // within a unit after the one before it at the same depth woke, which was at most
    // Nachholgrenze units late, ends n units after that one's deadline, so that an animation's
    // steps last their sum, not their sum, drawing and lateness.
    // Once the application has ended sleeping it returns at once.
    virtual void Warten(std::int32_t n);
    virtual void Starten();
    virtual void Stoppen();

    // The system's tick count in milliseconds since its start.
    using TTaktgeber = std::function<std::uint32_t()>;
    void SetTaktgeber(TTaktgeber NeuerTaktgeber);

    // What one call of Warten(n) does once its argument is checked, while the guard lives. Tests
    // replace it, for instance to let a unit last no time at all; an empty one is the real pause.
    using TPause = std::function<void(std::int32_t n)>;
    [[nodiscard]] THaken<TPause>::TWache SetPause(TPause NeuePause);

    // One unit of Warten lasts 1/Faktor milliseconds, Faktor from 0.1 to 10 or Vorlaufstempo; 1
    // until it is set. Tones follow it: a tone lasts its duration divided by Faktor.
    void SetTempo(double Faktor);
    double GetTempo() const { return Tempo; }
    bool IstVorlauf() const { return Einheit == std::chrono::nanoseconds::zero(); }
    // The real time of one unit at the tempo set.
    std::chrono::nanoseconds GetEinheit() const { return Einheit; }
    // How a delay goes on from the one before it, at the tempo set.
    TApplication::TAnschluss GetAnschluss() const { return {Einheit, Nachholgrenze * Einheit}; }
    enum class TWartephase { Beginn, Schritt, Ende };
    // Whether anyone listens to Gewartet, so that a sleep wakes for its steps only then.
    bool Beobachtet() const;

signals:
    // Every delay as it begins, each time it wakes while it waits and as it ends, with its n and
    // the units left, for any number of those who watch the machine; unheard, it costs a test.
    void Gewartet(TZeit::TWartephase Phase, std::int32_t n, std::int32_t Rest);

private:
    std::int32_t LiesTakt();

    std::int32_t Startzeit = 0;
    std::int32_t Stoppzeit = 0;
    std::int32_t Dauer = 0;
    TTaktgeber Taktgeber;
    THaken<TPause> Pause;
    double Tempo = 1.0;
    std::chrono::nanoseconds Einheit = std::chrono::milliseconds(1);
};

// Exists before any window and lives as long as the program.
extern TZeit Zeit;
