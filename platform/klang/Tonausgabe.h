// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

struct pa_threaded_mainloop;
struct pa_context;
struct pa_stream;

// One connection to the desktop's sound server and one playback stream, opened on first use
// and kept for every later sound. A server that does not answer within a short limit, or that
// goes away, leaves it silent for the rest of the process: it never retries, so a missing
// server costs no time.
class TTonausgabe
{
public:
    using Uhr = std::chrono::steady_clock;
    static constexpr std::uint32_t Abtastrate = 48000;

    TTonausgabe() = default;
    ~TTonausgabe();
    TTonausgabe(const TTonausgabe&) = delete;
    TTonausgabe& operator=(const TTonausgabe&) = delete;

    // Hands mono samples at Abtastrate to the server and returns without waiting for them to
    // play. Waits for the connection no longer than Frist; a tone that misses it is dropped.
    void Spielen(const std::vector<float>& Proben, Uhr::time_point Frist);
    // Whether the server answers, waiting at most for the limit of connecting.
    bool Erreichbar();

private:
    struct TSchleifenloeser
    {
        void operator()(pa_threaded_mainloop* Schleife) const;
    };
    struct TVerbindungsloeser
    {
        void operator()(pa_context* Verbindung) const;
    };
    struct TStromloeser
    {
        void operator()(pa_stream* Strom) const;
    };

    bool Oeffnen();
    bool Verbunden(Uhr::time_point Frist);
    bool StromBereit(Uhr::time_point Frist);
    bool StromOeffnen();
    void Verstummen();

    // Destroyed in reverse order, after the destructor has stopped the loop's thread.
    std::unique_ptr<pa_threaded_mainloop, TSchleifenloeser> Schleife;
    std::unique_ptr<pa_context, TVerbindungsloeser> Verbindung;
    std::unique_ptr<pa_stream, TStromloeser> Strom;
    // Only the calling thread reads and writes these two.
    bool Still = false;
    Uhr::time_point Aufbauende;
};
