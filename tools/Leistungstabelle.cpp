// SPDX-License-Identifier: GPL-3.0-or-later
// Measures the machine, not a test, under a real X server: the delay, the animations and one
// whole sale at the real pace, the animations with every core busy, a replay's pace, start-up,
// memory and the latency of a click, each figure as the median and range over repeated runs, beside
// its anchor measured in the same run.
//   leistungstabelle [LAEUFE [VERKAEUFE]]   the table over LAEUFE runs (5), the memory after
//                                          VERKAEUFE sales without delay (10000)
//   leistungstabelle --verkaeufe N          N sales without delay in this process alone; prints
//                                          the resident memory after 10 and after N in KiB
//   leistungstabelle --start [LAEUFE [PROGRAMM ...]]
//                                          only the start-up rows, over LAEUFE runs (20); for
//                                          each PROGRAMM (another build of quendrix, say) in
//                                          the same runs, each started in its own folder
// It ends with 1 when a sale lasted more than three seconds, a pace that is broken.
#include "Ablaufmessung.h"
#include "Klicklatenz.h"
#include "Speichermessung.h"
#include "Startmessung.h"
#include "TApplication.h"
#include "Tabelle.h"
#include "Wartemessung.h"
#include "Wiedergabemessung.h"
#include "uFenster.h"
#include "uZeit.h"
#include "uZugang.h"
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>

namespace {
int TabelleAusgeben(TFensterFrm& Fenster, int Laeufe, long Verkaeufe)
{
    Tabellenkopf(Laeufe);
    for (const std::int32_t n : {1, 10, 100, Schliessverzoegerung})
        WartenMessen(n, Laeufe);
    const bool schrankeVerletzt = AblaeufeMessen(Fenster, Laeufe);
    AblaeufeUnterLastMessen(Fenster, Laeufe);
    KlicklatenzMessen(Fenster, Laeufe);
    RollschrittMessen(Fenster, Laeufe);
    WiedergabeMessen(Laeufe);
    VorlaufMessen(Laeufe);
    RueckschrittMessen(Laeufe);
    StartMessen({QStringLiteral(QUENDRIX_PROGRAMM)}, Laeufe);
    SpeicherMessen(Laeufe, Verkaeufe);
    AnkerErklaeren();
    return schrankeVerletzt ? 1 : 0;
}
} // namespace

int main(int argc, char** argv)
{
    // It measures windows on the X server, whatever platform the environment names; the
    // programs it starts take the same.
    qputenv("QT_QPA_PLATFORM", "xcb");
    TApplication anwendung(argc, argv);
    // Programs named on the command line are found from where it was started.
    const QDir aufruf(QDir::currentPath());
    // The window reads its pictures where the program finds them.
    QDir::setCurrent(QFileInfo(QStringLiteral(QUENDRIX_PROGRAMM)).absolutePath());
    TFensterFrm fenster;
    ZugangEinrichten(fenster);
    fenster.show();
    Zeit.Warten(200);

    QStringList argumente = anwendung.arguments();
    if (argumente.size() == 3 && argumente[1] == QLatin1String(Verkaufsoption))
        return VerkaufsspeicherAusgeben(fenster, argumente[2].toLong());
    const bool nurStart = argumente.size() > 1 && argumente[1] == QStringLiteral("--start");
    if (nurStart)
        argumente.removeAt(1);
    const int laeufe = argumente.size() > 1 ? std::max(1, argumente[1].toInt()) : nurStart ? 20 : 5;
    const long verkaeufe = argumente.size() > 2 ? std::max(10L, argumente[2].toLong()) : 10000;
    try {
        if (!nurStart)
            return TabelleAusgeben(fenster, laeufe, verkaeufe);
        QStringList programme;
        for (const QString& programm : argumente.mid(2))
            programme.append(aufruf.absoluteFilePath(programm));
        Tabellenkopf(laeufe);
        StartMessen(
                programme.isEmpty() ? QStringList {QStringLiteral(QUENDRIX_PROGRAMM)} : programme,
                laeufe);
        return 0;
    } catch (const std::exception& fehler) {
        std::fprintf(stderr, "leistungstabelle: %s\n", fehler.what());
        return 2;
    }
}
