// Measures the machine, not a test: how long one whole sale of the first tariff paid with a
// 50-cent coin takes at the real pace, the processor time it uses, and how the resident memory
// grows over many sales run without delay.
//   verkaufsmessung          the sale at the real pace
//   verkaufsmessung einblick the sale at the real pace with the view beside the machine open
//   verkaufsmessung N        N sales without delay, resident memory after 10 and after N
#include "Klang.h"
#include "TApplication.h"
#include "uEinblick.h"
#include "uFenster.h"
#include "uZeit.h"
#include <QRadioButton>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string_view>
#include <sys/resource.h>
#include <unistd.h>

namespace {
double Prozessorzeit()
{
    rusage verbrauch {};
    getrusage(RUSAGE_SELF, &verbrauch);
    const auto sekunden
            = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return sekunden(verbrauch.ru_utime) + sekunden(verbrauch.ru_stime);
}

long ResidenterSpeicherKiB()
{
    long seiten = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> seiten >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

void Verkauf(TFensterFrm& Fenster)
{
    Fenster.TarifwaehlerRGrp.Item(0)->click();
    Fenster.FuenfzigerBtn.click();
}
} // namespace

int main(int argc, char** argv)
{
    TApplication anwendung(argc, argv);
    TFensterFrm fenster;
    fenster.show();
    TApplication::ProcessMessages();

    const bool einblick = argc == 2 && std::string_view(argv[1]) == "einblick";
    std::unique_ptr<TEinblick> sicht;
    if (einblick) {
        sicht = std::make_unique<TEinblick>(fenster);
        sicht->Zeigen();
        TApplication::ProcessMessages();
    }
    if (argc < 2 || einblick) {
        const auto beginn = std::chrono::steady_clock::now();
        const double cpuVorher = Prozessorzeit();
        Verkauf(fenster);
        const double dauer
                = std::chrono::duration<double>(std::chrono::steady_clock::now() - beginn).count();
        const double cpu = Prozessorzeit() - cpuVorher;
        std::printf("Verkauf: %.0f ms, Prozessorzeit %.0f ms (%.1f %% eines Kerns)\n", dauer * 1000,
                cpu * 1000, 100 * cpu / dauer);
        return 0;
    }

    const long anzahl = std::atol(argv[1]);
    TKlangaufzeichnung stumm;
    Zeit.SetPause([&stumm](std::int32_t) {
        stumm.Klaenge.clear();
        TApplication::ProcessMessages();
    });
    long nachZehn = 0;
    for (long i = 1; i <= anzahl; ++i) {
        Verkauf(fenster);
        fenster.AusgabeImgClick();
        fenster.FscheinPnlClick();
        if (i == 10)
            nachZehn = ResidenterSpeicherKiB();
    }
    const long nachAllen = ResidenterSpeicherKiB();
    std::printf("Resident nach 10 Verkäufen: %ld KiB, nach %ld: %ld KiB, Zuwachs %ld KiB\n",
            nachZehn, anzahl, nachAllen, nachAllen - nachZehn);
    return 0;
}
