// SPDX-License-Identifier: GPL-3.0-or-later
// Sounds through the program's own default output, as the program does, and prints in
// milliseconds how long each call held the thread: two tones of 100 ms and the default sound.
// The test runs it against a server or none and reads that, its standard error and its exit.
#include "Klang.h"
#include <chrono>
#include <cstdio>

int main()
{
    const auto messen = [](auto Klingen) {
        const auto beginn = std::chrono::steady_clock::now();
        Klingen();
        const std::chrono::duration<double, std::milli> dauer
                = std::chrono::steady_clock::now() - beginn;
        std::printf("%.1f\n", dauer.count());
    };
    messen([] { Beep(800, 100); });
    messen([] { Beep(800, 100); });
    messen([] { SysUtils::Beep(); });
}
