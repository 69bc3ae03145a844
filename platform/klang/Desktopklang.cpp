// SPDX-License-Identifier: GPL-3.0-or-later
#include "Desktopklang.h"
#include <QCoreApplication>
#include <algorithm>
#include <canberra.h>
#include <cmath>
#include <numbers>
#include <thread>

namespace {
constexpr double Lautstaerke = 0.5;
// Long enough that the tone starts and stops without a click, short enough not to be heard
// as a fade.
constexpr std::uint32_t Blendzeit = 5;

// A sine tone, faded in and out; none above half the sample rate, which would sound as
// another pitch.
std::vector<float> Sinuston(std::uint32_t Frequenz, std::uint32_t Dauer)
{
    constexpr std::uint64_t rate = TTonausgabe::Abtastrate;
    if (Frequenz == 0 || Frequenz >= rate / 2)
        return {};
    const std::size_t anzahl = rate * Dauer / 1000;
    const std::size_t blende = std::min<std::size_t>(rate * Blendzeit / 1000, anzahl / 2);
    std::vector<float> proben(anzahl);
    for (std::size_t i = 0; i < anzahl; ++i) {
        // The phase from the whole periods removed stays exact over a long tone.
        const double phase = 2 * std::numbers::pi * double(Frequenz * i % rate) / double(rate);
        const std::size_t rand = std::min(i, anzahl - 1 - i);
        const double huelle = rand < blende
                ? 0.5 - 0.5 * std::cos(std::numbers::pi * double(rand) / double(blende))
                : 1.0;
        proben[i] = float(Lautstaerke * huelle * std::sin(phase));
    }
    return proben;
}
} // namespace

void TDesktopklang::TEreignisloeser::operator()(ca_context* Ereignisse) const
{
    ca_context_destroy(Ereignisse);
}

void TDesktopklang::Ton(std::uint32_t Frequenz, std::uint32_t Dauer)
{
    const auto ende = TTonausgabe::Uhr::now() + std::chrono::milliseconds(Dauer);
    Tonausgabe.Spielen(Sinuston(Frequenz, Dauer), ende);
    std::this_thread::sleep_until(ende);
}

void TDesktopklang::Standardklang()
{
    if (!Ereignisse && !EreignisseStill) {
        EreignisseStill = !EreignisseOeffnen();
        if (EreignisseStill)
            Ereignisse.reset();
    }
    if (Ereignisse)
        ca_context_play(Ereignisse.get(), 0, CA_PROP_EVENT_ID, "bell", CA_PROP_EVENT_DESCRIPTION,
                "Hinweiston", nullptr);
}

// Canberra connects on its own and would wait without limit for a server that does not answer,
// or fall back to ALSA, which fills standard error; so it is opened only where the server has
// just answered, and only through it.
bool TDesktopklang::EreignisseOeffnen()
{
    if (!Tonausgabe.Erreichbar())
        return false;
    ca_context* ereignisse = nullptr;
    if (ca_context_create(&ereignisse) != CA_SUCCESS)
        return false;
    Ereignisse.reset(ereignisse);
    return ca_context_set_driver(Ereignisse.get(), "pulse") == CA_SUCCESS
            && ca_context_change_props(Ereignisse.get(), CA_PROP_APPLICATION_NAME,
                       QCoreApplication::applicationName().toUtf8().constData(), nullptr)
            == CA_SUCCESS
            && ca_context_open(Ereignisse.get()) == CA_SUCCESS;
}
