// SPDX-License-Identifier: GPL-3.0-or-later
#include "Klangbote.h"
#include <chrono>

TKlangbote::TKlangbote(TKlangausgabe& NeuesZiel)
    : Ziel(NeuesZiel)
    , Bote([this] { Abarbeiten(); })
{
}

TKlangbote::~TKlangbote()
{
    {
        const std::lock_guard sperre(Sperre);
        Ende = true;
    }
    Geweckt.notify_one();
    Bote.join();
}

// The output holds its own thread for the tone; the caller keeps the tone's time by itself,
// from the moment it asked for the tone.
void TKlangbote::Ton(std::uint32_t Frequenz, std::uint32_t Dauer)
{
    const auto ende = std::chrono::steady_clock::now() + std::chrono::milliseconds(Dauer);
    Einreihen([this, Frequenz, Dauer] { Ziel.Ton(Frequenz, Dauer); });
    std::this_thread::sleep_until(ende);
}

void TKlangbote::Standardklang()
{
    Einreihen([this] { Ziel.Standardklang(); });
}

void TKlangbote::Einreihen(std::function<void()> Auftrag)
{
    {
        const std::lock_guard sperre(Sperre);
        Auftraege.push_back(std::move(Auftrag));
    }
    Geweckt.notify_one();
}

void TKlangbote::Abarbeiten()
{
    std::unique_lock sperre(Sperre);
    while (true) {
        Geweckt.wait(sperre, [this] { return Ende || !Auftraege.empty(); });
        if (Auftraege.empty())
            return;
        const auto auftrag = std::move(Auftraege.front());
        Auftraege.pop_front();
        sperre.unlock();
        auftrag();
        sperre.lock();
    }
}
