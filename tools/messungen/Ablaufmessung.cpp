// SPDX-License-Identifier: GPL-3.0-or-later
#include "Ablaufmessung.h"
#include "Exception.h"
#include "Klangaufzeichnung.h"
#include "Messreihe.h"
#include "Messuhr.h"
#include "Probeverkauf.h"
#include "TApplication.h"
#include "Tabelle.h"
#include "Verbrauch.h"
#include "Volllast.h"
#include "Warteprotokoll.h"
#include "uEinblick.h"
#include "uFenster.h"
#include "uLehrstunde.h"
#include "uMuenze.h"
#include "uMuenzer.h"
#include "uOhneVerzoegerung.h"
#include "uProtokollzeilen.h"
#include <algorithm>

namespace {
// Times whole sales on the real window and prints rows that set the medians against the sums of
// the delays. A sale recorded at zero delay first tells which run of delays belongs to the ticket;
// each timed sale then has a delay log of its own, in which that run and the roll's are looked up.
// Clearing the front comes after the clock has been read, so it does not count towards a sale's
// duration.
constexpr double Verkaufsschranke = 3000;

// The ticket slides out in the one run of the sale's delays that is neither the roll's steps
// nor the tray's pauses.
TWartefolge Fahrscheinfolge(const TVerkaufsablauf& Ablauf)
{
    // Kept in a local because the iterator points into it; the run found is copied out before the
    // vector goes.
    const auto folgen = Ablauf.Folgen();
    const auto folge = std::find_if(folgen.begin(), folgen.end(), [](const TWartefolge& Folge) {
        return Folge.n != Rolltakt && Folge.n != Auslegepause;
    });
    if (folge == folgen.end())
        throw Exception(QStringLiteral("Der Verkauf gibt keinen Fahrschein aus"));
    return *folge;
}

void Soll(const QString& Was, const TMessreihe& Reihe, double Sollwert)
{
    Zeile(Was, Reihe.Text(1), QStringLiteral("Summe %1").arg(Sollwert),
            QStringLiteral("%1 %").arg((Reihe.Median() - Sollwert) / Sollwert * 100, 0, 'f', 2));
}

// The same sale with the view of the machine's inside open beside it.
TMessreihe VerkaeufeMitEinblick(TFensterFrm& Fenster, int Laeufe)
{
    TMessreihe verkauf;
    for (int lauf = 0; lauf < Laeufe; ++lauf) {
        // The view with its lesson, as the program opens it: every delay waits unit by unit.
        TLehrstunde lehrstunde(Fenster);
        // The lines read the lesson through a reference and the view is given both, so the order
        // of these declarations matters: they are destroyed in reverse, the view first.
        TProtokollzeilen zeilen([&lehrstunde] { return lehrstunde.Stand(); });
        TEinblick sicht(Fenster, Fenster.Verkaufsstand(), zeilen, &lehrstunde);
        sicht.Zeigen();
        // Handles the events that opening the view has queued, before the clock starts.
        TApplication::ProcessMessages();
        const auto beginn = Uhr::now();
        Verkaufen(Fenster);
        verkauf.Hinzu(Millisekunden(Uhr::now() - beginn).count());
        Aufraeumen(Fenster);
    }
    return verkauf;
}
} // namespace

namespace {
// The figures of the sales that one series times.
struct TAblaufreihen
{
    TMessreihe Fahrschein, Rollen, Verkauf, Anteil;
};

TAblaufreihen VerkaeufeMessen(TFensterFrm& Fenster, int Laeufe, const TWartefolge& Fahrscheinfolge)
{
    TAblaufreihen reihen;
    for (int lauf = 0; lauf < Laeufe; ++lauf) {
        // A new log for each sale, since Folge gives the first matching run and would otherwise
        // find an earlier sale's again.
        const TWarteprotokoll protokoll;
        const auto prozessor = Prozessorzeit();
        const auto beginn = Uhr::now();
        Verkaufen(Fenster);
        const double dauer = Millisekunden(Uhr::now() - beginn).count();
        // Processor time over elapsed time: 50 ms used in a sale of 1000 ms give 5 %.
        reihen.Anteil.Hinzu((Prozessorzeit() - prozessor) / dauer * 100);
        Aufraeumen(Fenster);
        reihen.Verkauf.Hinzu(dauer);
        // From the beginning of the first delay to the end of the last, so the work between the
        // delays counts too. Folge throws if the sale had no such run.
        const auto [rollanfang, rollende] = protokoll.Folge(Rolltakt, Einrollweite);
        reihen.Rollen.Hinzu(Millisekunden(rollende.Ende - rollanfang.Beginn).count());
        const auto [anfang, ende] = protokoll.Folge(Fahrscheinfolge.n, Fahrscheinfolge.Anzahl);
        reihen.Fahrschein.Hinzu(Millisekunden(ende.Ende - anfang.Beginn).count());
    }
    return reihen;
}

void AnimationenAusgeben(
        const TAblaufreihen& Reihen, const TWartefolge& Fahrscheinfolge, const QString& Zusatz)
{
    Soll(QStringLiteral("Fahrschein%1, %2 × Warten(%3), ms")
                    .arg(Zusatz)
                    .arg(Fahrscheinfolge.Anzahl)
                    .arg(Fahrscheinfolge.n),
            Reihen.Fahrschein, double(Fahrscheinfolge.Anzahl) * Fahrscheinfolge.n);
    // The target holds the delays alone: 40 steps of Warten(5) would give 200, and what the median
    // has beyond that is drawing and lateness.
    Soll(QStringLiteral("Rollen%1, %2 × Warten(%3), ms")
                    .arg(Zusatz)
                    .arg(Einrollweite)
                    .arg(Rolltakt),
            Reihen.Rollen, Einrollweite * Rolltakt);
}
} // namespace

bool AblaeufeMessen(TFensterFrm& Fenster, int Laeufe)
{
    const TVerkaufsablauf ablauf = VerkaufAufzeichnen(Fenster);
    const TWartefolge fahrscheinfolge = Fahrscheinfolge(ablauf);
    const TAblaufreihen reihen = VerkaeufeMessen(Fenster, Laeufe, fahrscheinfolge);
    AnimationenAusgeben(reihen, fahrscheinfolge, {});
    // Sets units against milliseconds one to one, so a recorded sale of 2000 units should last
    // 2000 ms.
    Soll(Verkaufsname() + QStringLiteral(", ms"), reihen.Verkauf, double(ablauf.Einheiten()));
    Zeile(QStringLiteral("Verkauf Prozessor, % eines Kerns"), reihen.Anteil.Text(2));
    // These sales run after the plain ones as a series of their own, and the row compares the two
    // medians: 1050 against 1000 gives 5.00 %.
    const TMessreihe einblick = VerkaeufeMitEinblick(Fenster, Laeufe);
    Zeile(QStringLiteral("Verkauf mit offenem Einblick, ms"), einblick.Text(1),
            QStringLiteral("ohne %1").arg(reihen.Verkauf.Text(1)),
            QStringLiteral("%1 %").arg(
                    (einblick.Median() - reihen.Verkauf.Median()) / reihen.Verkauf.Median() * 100,
                    0, 'f', 2));
    // The slowest sale.
    return reihen.Verkauf.Quantil(1) > Verkaufsschranke;
}

void AblaeufeUnterLastMessen(TFensterFrm& Fenster, int Laeufe)
{
    const TWartefolge fahrscheinfolge = Fahrscheinfolge(VerkaufAufzeichnen(Fenster));
    // Starts after the recording and lives to the end of the function, so that the cores stay busy
    // through all timed sales.
    const TVolllast last;
    const TAblaufreihen reihen = VerkaeufeMessen(Fenster, Laeufe, fahrscheinfolge);
    // The processor share is left out here: the counting threads belong to this process, so its
    // processor time includes theirs.
    AnimationenAusgeben(
            reihen, fahrscheinfolge, QStringLiteral(" mit %1 belegten Kernen").arg(last.Kerne()));
}

void RollschrittMessen(TFensterFrm& Fenster, int Laeufe)
{
    TMessreihe schritt;
    for (int lauf = 0; lauf < Laeufe; ++lauf) {
        // The delays take no time but still reach the log, so what lies between two of them is the
        // program's own work.
        const TOhneVerzoegerung sofort;
        const TKlangaufzeichnung stumm;
        const TWarteprotokoll protokoll;
        Verkaufen(Fenster);
        Aufraeumen(Fenster);
        // From the first step's delay to the last one's: all steps but the last.
        const auto [anfang, ende] = protokoll.Folge(Rolltakt, Einrollweite);
        // Einrollweite delays have one gap fewer between their beginnings: 5 delays spanning 200
        // µs would give 50 µs a step.
        schritt.Hinzu(Mikrosekunden(ende.Beginn - anfang.Beginn).count() / (Einrollweite - 1));
    }
    Zeile(QStringLiteral("Rollschritt: löschen, schieben, zeichnen, neu malen, µs"),
            schritt.Text(1));
}
