#pragma once
#include "Klang.h"

// The sounds of a Linux desktop. Silent for now: a tone still lasts its duration, so the
// machine keeps its rhythm.
class TDesktopklang : public TKlangausgabe
{
public:
    void Ton(std::uint32_t Frequenz, std::uint32_t Dauer) override;
    void Standardklang() override;
};
