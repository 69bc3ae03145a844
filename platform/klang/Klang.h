// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Haken.h"
#include <cstdint>

// Where the machine's sounds go: the desktop's sound server, or a recorder in the tests.
class TKlangausgabe
{
public:
    virtual ~TKlangausgabe() = default;

    // A tone that holds the thread for its whole duration in milliseconds, handling no events.
    virtual void Ton(std::uint32_t Frequenz, std::uint32_t Dauer) = 0;
    // The desktop's default sound; it does not hold the thread.
    virtual void Standardklang() = 0;
};

// The kernel's tone: returns when the tone has ended.
void Beep(std::uint32_t Frequenz, std::uint32_t Dauer);

namespace SysUtils {
// The system's default sound.
void Beep();
} // namespace SysUtils

// Starts loading the desktop's sound output in the background, so that the first sound does not
// wait for it. Without this call the first sound loads it.
void KlangVorbereiten();

// While the guard lives every sound goes to Ausgabe, which lives at least as long; nullptr
// stands for the desktop's sound output.
[[nodiscard]] THaken<TKlangausgabe*>::TWache SetKlangausgabe(TKlangausgabe* Ausgabe);
