// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Haken.h"
#include <cstdint>

// Where the machine's sounds go: the desktop's sound server, or a recorder in the tests.
class TKlangausgabe
{
public:
    virtual ~TKlangausgabe() = default;

    // A tone of Dauer milliseconds; it holds the thread at least that long, handling no events.
    virtual void Ton(std::uint32_t Frequenz, std::uint32_t Dauer) = 0;
    // The desktop's default sound; it may hold the thread while its server answers.
    virtual void Standardklang() = 0;
};

// The kernel's tone: returns when the tone has ended, after Dauer milliseconds divided by the
// tone tempo, and at once without a sound at an infinite one. The desktop's
// output reaches its server meanwhile in a thread of its own, so that the server's latency does
// not add to the tone.
void Beep(std::uint32_t Frequenz, std::uint32_t Dauer);

namespace SysUtils {
// The system's default sound; it does not hold the thread, not even while the desktop's server
// is slow to answer.
void Beep();
} // namespace SysUtils

// How much faster than written the tones go, from 1 on: the machine's clock's tempo, so that a
// tone lasts as many of its units at any tempo. At an infinite one no sound is made at all.
void SetTontempo(double Faktor);

// Starts loading the desktop's sound output in the background, so that the first sound does not
// wait for it. Without this call the first sound loads it.
void KlangVorbereiten();

// While the guard lives every sound goes to Ausgabe, which lives at least as long; nullptr
// stands for the desktop's sound output.
[[nodiscard]] THaken<TKlangausgabe*>::TWache SetKlangausgabe(TKlangausgabe* Ausgabe);
