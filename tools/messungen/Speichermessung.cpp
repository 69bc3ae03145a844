// SPDX-License-Identifier: GPL-3.0-or-later
#include "Speichermessung.h"
#include "Exception.h"
#include "Klangaufzeichnung.h"
#include "Messreihe.h"
#include "Probeverkauf.h"
#include "Tabelle.h"
#include "Verbrauch.h"
#include "uOhneVerzoegerung.h"
#include <QCoreApplication>
#include <QProcess>
#include <cstdio>
#include <memory>
#include <vector>

// Measures how resident memory grows over many sales by running this program again in processes of
// its own. One function starts them and collects their figures, the other is what each process
// runs. They meet in the standard output, which must hold just two numbers separated by a space.
void SpeicherMessen(int Laeufe, long Verkaeufe)
{
    std::vector<std::unique_ptr<QProcess>> prozesse;
    for (int lauf = 0; lauf < Laeufe; ++lauf) {
        prozesse.push_back(std::make_unique<QProcess>());
        prozesse.back()->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        prozesse.back()->start(QCoreApplication::applicationFilePath(),
                {QLatin1String(Verkaufsoption), QString::number(Verkaeufe)});
    }
    TMessreihe nachZehn, nachAllen, zuwachs;
    for (const auto& prozess : prozesse) {
        // Waits without a time limit, in the order of starting; the other processes go on selling
        // meanwhile.
        prozess->waitForFinished(-1);
        const auto werte = QString::fromLocal8Bit(prozess->readAllStandardOutput())
                                   .split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // A process that failed before printing leaves no two parts here.
        if (werte.size() != 2)
            throw Exception(QStringLiteral("Die Verkäufe ohne Verzögerung scheiterten"));
        nachZehn.Hinzu(werte[0].toDouble());
        nachAllen.Hinzu(werte[1].toDouble());
        // The growth is taken within each process, so that differences between processes stay out
        // of it: 20000 and 20400 give 400.
        zuwachs.Hinzu(werte[1].toDouble() - werte[0].toDouble());
    }
    Zeile(QStringLiteral("Resident nach 10 Verkäufen ohne Verzögerung, KiB"), nachZehn.Text(0));
    Zeile(QStringLiteral("Resident nach %1 Verkäufen ohne Verzögerung, KiB").arg(Verkaeufe),
            nachAllen.Text(0), QString(), QStringLiteral("Zuwachs %1 KiB").arg(zuwachs.Text(0)));
}

int VerkaufsspeicherAusgeben(TFensterFrm& Fenster, long Anzahl)
{
    TOhneVerzoegerung sofort;
    TKlangaufzeichnung stumm;
    long nachZehn = 0;
    for (long i = 1; i <= Anzahl; ++i) {
        Verkaufen(Fenster);
        Aufraeumen(Fenster);
        // The records hold one sale at a time, so that the memory grows by the program's own.
        sofort.Wartezeiten.clear();
        stumm.Klaenge.clear();
        // With fewer than ten sales this is not reached, and the first number printed stays 0.
        if (i == 10)
            nachZehn = ResidentKiB(QStringLiteral("self"));
    }
    std::printf("%ld %ld\n", nachZehn, ResidentKiB(QStringLiteral("self")));
    return 0;
}
