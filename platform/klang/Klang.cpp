// SPDX-License-Identifier: GPL-3.0-or-later
#include "Klang.h"
#include "Exception.h"
#include "Klangbote.h"
#include "Klangmodul.h"
#include "Modullader.h"
#include "Plattformtext.h"
#include <QFileInfo>
#include <cmath>
#include <cstdio>
#include <future>
#include <thread>

namespace {
// Lives as long as the program.
THaken<TKlangausgabe*> EingesetzteAusgabe;
double Tontempo = 1.0;

// Where the module cannot be loaded the machine stays silent and keeps its rhythm.
class TStille : public TKlangausgabe
{
public:
    void Ton(std::uint32_t, std::uint32_t Dauer) override
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(Dauer));
    }
    void Standardklang() override { }
};

// The desktop's sound output lives in a module beside the program, so that the sound server's
// libraries load only when the machine first needs them and never on the way to its first frame.
// Only that folder is searched. The module's output may wait on its server, a messenger in
// between keeps the machine from waiting with it.
TKlangausgabe& ModulLaden()
{
    const QString datei = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath()
            + QLatin1Char('/') + QLatin1String(KlangmodulDatei);
    try {
        static TKlangbote bote(
                reinterpret_cast<TKlangausgabe& (*)()>(ModulEinstieg(datei, KlangmodulEinstieg))());
        return bote;
    } catch (const EModulfehler& fehler) {
        std::fprintf(stderr, "%s\n",
                qPrintable(Plattformtext("Plattform",
                        "Die Klangausgabe „%1“ lässt sich nicht laden: %2 Die Maschine bleibt "
                        "still.")
                                   .arg(datei, fehler.Grund())));
    }
    static TStille stille;
    return stille;
}

// Loading begins on the first call, in a thread of its own.
std::shared_future<TKlangausgabe*>& Desktop()
{
    static std::shared_future<TKlangausgabe*> geladen
            = std::async(std::launch::async, [] { return &ModulLaden(); });
    return geladen;
}

TKlangausgabe& Ausgabe()
{
    if (TKlangausgabe* eingesetzt = EingesetzteAusgabe.Wert())
        return *eingesetzt;
    return *Desktop().get();
}
} // namespace

void KlangVorbereiten()
{
    Desktop();
}

void Beep(std::uint32_t Frequenz, std::uint32_t Dauer)
{
    if (std::isinf(Tontempo))
        return;
    Ausgabe().Ton(Frequenz, std::uint32_t(std::lround(Dauer / Tontempo)));
}

void SysUtils::Beep()
{
    if (!std::isinf(Tontempo))
        Ausgabe().Standardklang();
}

void SetTontempo(double Faktor)
{
    Tontempo = Faktor;
}

THaken<TKlangausgabe*>::TWache SetKlangausgabe(TKlangausgabe* Ausgabe)
{
    return EingesetzteAusgabe.Setzen(Ausgabe);
}
