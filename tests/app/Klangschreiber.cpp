// SPDX-License-Identifier: GPL-3.0-or-later
// A sound module for the real program under test: it writes each sound, one line each, to the
// file that QUENDRIX_KLAENGE names, and holds the thread for a tone's time as the desktop's does.
// QUENDRIX_KLANGVERZUG milliseconds, where set, each call holds it longer, as a slow sound server
// would.
#include "Klang.h"
#include <QtGlobal>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

namespace {
class TKlangschreiber : public TKlangausgabe
{
public:
    void Ton(std::uint32_t Frequenz, std::uint32_t Dauer) override
    {
        Schreiben("Ton " + std::to_string(Frequenz) + " Hz, " + std::to_string(Dauer) + " ms\n");
        std::this_thread::sleep_for(std::chrono::milliseconds(Dauer) + Verzug());
    }

    void Standardklang() override
    {
        Schreiben("Standardklang\n");
        std::this_thread::sleep_for(Verzug());
    }

private:
    static std::chrono::milliseconds Verzug()
    {
        const char* verzug = std::getenv("QUENDRIX_KLANGVERZUG");
        return std::chrono::milliseconds(verzug ? std::atoi(verzug) : 0);
    }

    static void Schreiben(const std::string& Zeile)
    {
        const char* datei = std::getenv("QUENDRIX_KLAENGE");
        if (!datei)
            return;
        if (std::FILE* ziel = std::fopen(datei, "a")) {
            std::fputs(Zeile.c_str(), ziel);
            std::fclose(ziel);
        }
    }
};
} // namespace

extern "C" Q_DECL_EXPORT TKlangausgabe& QuendrixKlangausgabe()
{
    static TKlangschreiber schreiber;
    return schreiber;
}
