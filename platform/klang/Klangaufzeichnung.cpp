// SPDX-License-Identifier: GPL-3.0-or-later
#include "Klangaufzeichnung.h"

// Installs itself as the sound output on construction and appends each sound to Klaenge instead,
// the default sound with zeros.
TKlangaufzeichnung::TKlangaufzeichnung()
    : Wache(SetKlangausgabe(this))
{
}

void TKlangaufzeichnung::Ton(std::uint32_t Frequenz, std::uint32_t Dauer)
{
    Klaenge.push_back({TKlangart::Ton, Frequenz, Dauer});
}

void TKlangaufzeichnung::Standardklang()
{
    Klaenge.push_back({TKlangart::Standardklang, 0, 0});
}
