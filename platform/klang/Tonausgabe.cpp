// SPDX-License-Identifier: GPL-3.0-or-later
#include "Tonausgabe.h"
#include <QCoreApplication>
#include <algorithm>
#include <pulse/pulseaudio.h>

namespace {
using Uhr = TTonausgabe::Uhr;

// A local server answers within a few milliseconds; one that has not answered by then is
// taken for absent.
constexpr auto Verbindungsgrenze = std::chrono::milliseconds(200);
// What the server keeps buffered ahead: little, so that a tone starts promptly.
constexpr auto Vorlauf = std::chrono::milliseconds(40);

constexpr pa_sample_spec Format {PA_SAMPLE_FLOAT32NE, TTonausgabe::Abtastrate, 1};

// Holds the loop's lock: every call on the connection or the stream needs it while the loop's
// thread runs.
class TSperre
{
public:
    explicit TSperre(pa_threaded_mainloop* NeueSchleife)
        : Schleife(NeueSchleife)
    {
        pa_threaded_mainloop_lock(Schleife);
    }
    ~TSperre() { pa_threaded_mainloop_unlock(Schleife); }
    TSperre(const TSperre&) = delete;
    TSperre& operator=(const TSperre&) = delete;

private:
    pa_threaded_mainloop* Schleife;
};

// Every change of state wakes the caller that waits for it.
void Wecken(void* Schleife)
{
    pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop*>(Schleife), 0);
}

struct TFristwecker
{
    pa_threaded_mainloop* Schleife = nullptr;
    bool Abgelaufen = false;
};

struct TWeckerloeser
{
    pa_mainloop_api* Api = nullptr;
    void operator()(pa_time_event* Ereignis) const { Api->time_free(Ereignis); }
};

struct TEigenschaftenloeser
{
    void operator()(pa_proplist* Eigenschaften) const { pa_proplist_free(Eigenschaften); }
};

// Waits with the lock held until Erfuellt holds or Frist has passed; the loop's thread wakes
// it at every change of state and, through a timer, at Frist.
template<typename Bedingung>
void Warten(pa_threaded_mainloop* Schleife, pa_context* Verbindung, Uhr::time_point Frist,
        Bedingung Erfuellt)
{
    const auto rest = std::chrono::ceil<std::chrono::microseconds>(Frist - Uhr::now());
    if (Erfuellt() || rest.count() <= 0)
        return;
    TFristwecker wecker {Schleife};
    const auto klingeln = [](pa_mainloop_api*, pa_time_event*, const timeval*, void* Wecker) {
        auto& w = *static_cast<TFristwecker*>(Wecker);
        w.Abgelaufen = true;
        Wecken(w.Schleife);
    };
    const std::unique_ptr<pa_time_event, TWeckerloeser> timer(
            pa_context_rttime_new(
                    Verbindung, pa_rtclock_now() + pa_usec_t(rest.count()), klingeln, &wecker),
            TWeckerloeser {pa_threaded_mainloop_get_api(Schleife)});
    if (!timer)
        return;
    while (!Erfuellt() && !wecker.Abgelaufen)
        pa_threaded_mainloop_wait(Schleife);
}
} // namespace

void TTonausgabe::TSchleifenloeser::operator()(pa_threaded_mainloop* Schleife) const
{
    pa_threaded_mainloop_free(Schleife);
}

void TTonausgabe::TVerbindungsloeser::operator()(pa_context* Verbindung) const
{
    pa_context_disconnect(Verbindung);
    pa_context_unref(Verbindung);
}

void TTonausgabe::TStromloeser::operator()(pa_stream* Strom) const
{
    pa_stream_disconnect(Strom);
    pa_stream_unref(Strom);
}

TTonausgabe::~TTonausgabe()
{
    // With the thread stopped, the stream and the connection are released without the lock.
    if (Schleife)
        pa_threaded_mainloop_stop(Schleife.get());
}

void TTonausgabe::Spielen(const std::vector<float>& Proben, Uhr::time_point Frist)
{
    if (Proben.empty() || !Oeffnen())
        return;
    const TSperre sperre(Schleife.get());
    if (StromBereit(Frist))
        pa_stream_write(Strom.get(), Proben.data(), Proben.size() * sizeof(float), nullptr, 0,
                PA_SEEK_RELATIVE);
}

bool TTonausgabe::Erreichbar()
{
    if (!Oeffnen())
        return false;
    const TSperre sperre(Schleife.get());
    return Verbunden(Aufbauende);
}

// Starts connecting on first use; false once the output is silent for good.
bool TTonausgabe::Oeffnen()
{
    if (Still || Schleife)
        return !Still;
    Schleife.reset(pa_threaded_mainloop_new());
    if (Schleife)
        Verbindung.reset(pa_context_new(pa_threaded_mainloop_get_api(Schleife.get()),
                QCoreApplication::applicationName().toUtf8().constData()));
    if (!Verbindung) {
        Still = true;
        return false;
    }
    pa_context_set_state_callback(
            Verbindung.get(), [](pa_context*, void* s) { Wecken(s); }, Schleife.get());
    Aufbauende = Uhr::now() + Verbindungsgrenze;
    // No spawning: a missing server stays missing, and nothing is started behind the user.
    if (pa_context_connect(Verbindung.get(), nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0
            || pa_threaded_mainloop_start(Schleife.get()) < 0) {
        Verbindung.reset();
        Still = true;
    }
    return !Still;
}

bool TTonausgabe::Verbunden(Uhr::time_point Frist)
{
    const auto zustand = [this] { return pa_context_get_state(Verbindung.get()); };
    Warten(Schleife.get(), Verbindung.get(), std::min(Frist, Aufbauende),
            [&] { return zustand() == PA_CONTEXT_READY || !PA_CONTEXT_IS_GOOD(zustand()); });
    if (zustand() == PA_CONTEXT_READY)
        return true;
    if (!PA_CONTEXT_IS_GOOD(zustand()) || Uhr::now() >= Aufbauende)
        Verstummen();
    return false;
}

bool TTonausgabe::StromBereit(Uhr::time_point Frist)
{
    if (!Verbunden(Frist))
        return false;
    if (!Strom && !StromOeffnen()) {
        Verstummen();
        return false;
    }
    const auto zustand = [this] { return pa_stream_get_state(Strom.get()); };
    Warten(Schleife.get(), Verbindung.get(), std::min(Frist, Aufbauende),
            [&] { return zustand() != PA_STREAM_CREATING; });
    if (zustand() == PA_STREAM_READY)
        return true;
    if (!PA_STREAM_IS_GOOD(zustand()) || Uhr::now() >= Aufbauende)
        Verstummen();
    return false;
}

bool TTonausgabe::StromOeffnen()
{
    const std::unique_ptr<pa_proplist, TEigenschaftenloeser> eigenschaften(pa_proplist_new());
    pa_proplist_sets(eigenschaften.get(), PA_PROP_MEDIA_ROLE, "event");
    Strom.reset(pa_stream_new_with_proplist(
            Verbindung.get(), "Ton", &Format, nullptr, eigenschaften.get()));
    if (!Strom)
        return false;
    pa_stream_set_state_callback(
            Strom.get(), [](pa_stream*, void* s) { Wecken(s); }, Schleife.get());
    // Each tone is written whole; a prebuffer of one frame lets it start at once, also after
    // the stream ran empty between tones, and a short target keeps the latency low.
    const auto vorlauf = std::chrono::duration_cast<std::chrono::microseconds>(Vorlauf);
    const pa_buffer_attr puffer {
            .maxlength = std::uint32_t(-1),
            .tlength = std::uint32_t(pa_usec_to_bytes(pa_usec_t(vorlauf.count()), &Format)),
            .prebuf = std::uint32_t(pa_frame_size(&Format)),
            .minreq = std::uint32_t(-1),
            .fragsize = std::uint32_t(-1),
    };
    Aufbauende = Uhr::now() + Verbindungsgrenze;
    return pa_stream_connect_playback(
                   Strom.get(), nullptr, &puffer, PA_STREAM_ADJUST_LATENCY, nullptr, nullptr)
            == 0;
}

// The server is gone or never answered: release both and stay silent.
void TTonausgabe::Verstummen()
{
    Strom.reset();
    Verbindung.reset();
    Still = true;
}
