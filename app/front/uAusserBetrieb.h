// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Eingangstuer.h"
#include "Haken.h"
#include "Klang.h"
#include <optional>

class QWidget;

// What out of service means for the rest of the run. From its creation on the window's door is
// locked: no input of any kind reaches the window. Once the closing sequence has shown its
// notice, Auslaufen lets what that sequence interrupted run to its end without a pause: every delay
// ends at once, the one running included, no sound is made, and the window paints nothing more, so
// that it shows the out-of-service state until it closes.
class TAusserBetrieb
{
public:
    TAusserBetrieb(QWidget& NeuesFenster, TEingangstuer& Tuer);
    TAusserBetrieb(const TAusserBetrieb&) = delete;
    TAusserBetrieb& operator=(const TAusserBetrieb&) = delete;

    void Auslaufen();

private:
    // A sound output that makes no sound and takes no time.
    class TStumm : public TKlangausgabe
    {
    public:
        void Ton(std::uint32_t, std::uint32_t) override { }
        void Standardklang() override { }
    };

    QWidget& Fenster;
    TEingangstuer::TBereich Riegel;
    TStumm Stumm;
    // Set once it runs out, and in force until it ends; after Stumm, which they must not outlive.
    std::optional<THaken<TKlangausgabe*>::TWache> Stummschaltung;
    std::optional<THaken<bool>::TWache> Ruhenende;
};
