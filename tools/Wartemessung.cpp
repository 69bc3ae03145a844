// Measures how long Zeit.Warten really lasts and how much processor time it takes meanwhile.
#include "TApplication.h"
#include "uZeit.h"
#include <chrono>
#include <cstdio>
#include <sys/resource.h>

namespace {
using Uhr = std::chrono::steady_clock;
using Millisekunden = std::chrono::duration<double, std::milli>;

// User and system time of the whole process, all its threads included, so work done outside the
// waiting thread counts as well.
Millisekunden Prozessorzeit()
{
    rusage verbrauch {};
    getrusage(RUSAGE_SELF, &verbrauch);
    const auto alsDauer = [](const timeval& t) {
        return std::chrono::seconds(t.tv_sec) + std::chrono::microseconds(t.tv_usec);
    };
    return alsDauer(verbrauch.ru_utime) + alsDauer(verbrauch.ru_stime);
}

template<typename Vorgang>
void Messen(const char* was, double soll, Vorgang vorgang)
{
    // The processor time is read outside the two clock readings, so its span encloses the measured
    // one and the share comes out slightly too high rather than too low.
    const auto prozessorVorher = Prozessorzeit();
    const auto beginn = Uhr::now();
    vorgang();
    const Millisekunden dauer = Uhr::now() - beginn;
    const Millisekunden prozessor = Prozessorzeit() - prozessorVorher;
    // Soll is a divisor and must not be 0. For 1030 ms against 1000 the deviation is +3 %; 30 ms
    // of processor time would then be a share of 2.91 %.
    const double abweichung = (dauer.count() - soll) / soll * 100;
    const double anteil = prozessor.count() / dauer.count() * 100;
    std::printf("%-24s %9.2f ms (soll %6.0f ms, %+6.2f %%)  Prozessor %7.2f ms = %5.2f %% eines "
                "Kerns  %s\n",
            was, dauer.count(), soll, abweichung, prozessor.count(), anteil,
            abweichung >= -10 && abweichung <= 10 && anteil <= 5 ? "ok" : "VERFEHLT");
}
} // namespace

int main(int argc, char** argv)
{
    TApplication anwendung(argc, argv);
    // The limits: 1000 ms within ±10 %, at most 5 % of one core.
    std::printf("Zeit.Warten, Schranke: Dauer ±10 %%, Prozessor höchstens 5 %% eines Kerns\n");
    for (int i = 1; i <= 5; ++i) {
        char was[32];
        std::snprintf(was, sizeof was, "Warten(1000) #%d", i);
        Messen(was, 1000, [] { Zeit.Warten(1000); });
    }
    // One coin rolling into the slot: eighty steps of one pixel.
    Messen("Warten(10) x 80", 800, [] {
        // Overheads add up here: 1 ms too much in each wait makes 880 ms, which is +10 % and right
        // at the limit.
        for (int i = 0; i < 80; ++i)
            Zeit.Warten(10);
    });
    // The verdict stands only in the printed lines; the exit code is 0 even after a VERFEHLT.
    return 0;
}
