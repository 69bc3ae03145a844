// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Klang.h"
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

// Hands every sound to an output on a thread of its own, so that however long the output takes
// to reach its sound server, a tone holds the caller for its duration and no longer and the
// default sound not at all. The output hears the sounds in their order; those still waiting
// when the messenger ends are played first.
class TKlangbote : public TKlangausgabe
{
public:
    explicit TKlangbote(TKlangausgabe& NeuesZiel);
    ~TKlangbote() override;
    TKlangbote(const TKlangbote&) = delete;
    TKlangbote& operator=(const TKlangbote&) = delete;

    void Ton(std::uint32_t Frequenz, std::uint32_t Dauer) override;
    void Standardklang() override;

private:
    void Einreihen(std::function<void()> Auftrag);
    void Abarbeiten();

    TKlangausgabe& Ziel;
    std::mutex Sperre;
    std::condition_variable Geweckt;
    std::deque<std::function<void()>> Auftraege;
    bool Ende = false;
    // Last, so that it starts once all it uses exists.
    std::thread Bote;
};
