// SPDX-License-Identifier: GPL-3.0-or-later
#include "Klang.h"
#include "Desktopklang.h"

namespace {
// Not owned: whoever sets it keeps it alive until another output or null replaces it.
TKlangausgabe* EingesetzteAusgabe = nullptr;

TKlangausgabe& Ausgabe()
{
    if (EingesetzteAusgabe)
        return *EingesetzteAusgabe;
    // Made at the first sound that finds no output set, then reused.
    static TDesktopklang desktop;
    return desktop;
}
} // namespace

void Beep(std::uint32_t Frequenz, std::uint32_t Dauer)
{
    Ausgabe().Ton(Frequenz, Dauer);
}

void SysUtils::Beep()
{
    Ausgabe().Standardklang();
}

// Null brings the desktop output back.
void SetKlangausgabe(TKlangausgabe* Ausgabe)
{
    EingesetzteAusgabe = Ausgabe;
}

TKlangausgabe* GetKlangausgabe()
{
    return EingesetzteAusgabe;
}
