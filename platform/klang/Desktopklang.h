// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Klang.h"
#include "Tonausgabe.h"
#include <memory>

struct ca_context;

// The sounds of a Linux desktop: tones through the sound server, the default sound as the
// desktop's event sound. Where there is no server both are silent, and a tone still lasts its
// duration, so the machine keeps its rhythm. Each object opens its own connection on its first
// sound, with the server that the environment names at that moment.
class TDesktopklang : public TKlangausgabe
{
public:
    void Ton(std::uint32_t Frequenz, std::uint32_t Dauer) override;
    void Standardklang() override;

private:
    struct TEreignisloeser
    {
        void operator()(ca_context* Ereignisse) const;
    };

    bool EreignisseOeffnen();

    TTonausgabe Tonausgabe;
    std::unique_ptr<ca_context, TEreignisloeser> Ereignisse;
    bool EreignisseStill = false;
};
