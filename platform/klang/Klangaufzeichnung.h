// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Haken.h"
#include "Klang.h"
#include <cstdint>
#include <vector>

enum class TKlangart { Ton, Standardklang };

struct TKlang
{
    TKlangart Art = TKlangart::Ton;
    std::uint32_t Frequenz = 0;
    std::uint32_t Dauer = 0;

    bool operator==(const TKlang&) const = default;
};

// Records every sound instead of playing it, and takes no time: tests and measurements install it
// for their lifetime and read what the machine would have sounded. Afterwards it leaves no trace on
// the sound output.
class TKlangaufzeichnung : public TKlangausgabe
{
public:
    TKlangaufzeichnung();
    TKlangaufzeichnung(const TKlangaufzeichnung&) = delete;
    TKlangaufzeichnung& operator=(const TKlangaufzeichnung&) = delete;

    void Ton(std::uint32_t Frequenz, std::uint32_t Dauer) override;
    void Standardklang() override;

    std::vector<TKlang> Klaenge;

private:
    THaken<TKlangausgabe*>::TWache Wache;
};
