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
constexpr double Verkaufsschranke = 3000;

// The ticket slides out in the one run of the sale's delays that is neither the roll's steps
// nor the tray's pauses.
TWartefolge Fahrscheinfolge(const TVerkaufsablauf& Ablauf)
{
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
        TProtokollzeilen zeilen([&lehrstunde] { return lehrstunde.Stand(); });
        TEinblick sicht(Fenster, Fenster.Verkaufsstand(), zeilen, &lehrstunde);
        sicht.Zeigen();
        TApplication::ProcessMessages();
        const auto beginn = Uhr::now();
        Verkaufen(Fenster);
        verkauf.Hinzu(Millisekunden(Uhr::now() - beginn).count());
        Aufraeumen(Fenster);
    }
    return verkauf;
}
} // namespace

bool AblaeufeMessen(TFensterFrm& Fenster, int Laeufe)
{
    const TVerkaufsablauf ablauf = VerkaufAufzeichnen(Fenster);
    const TWartefolge fahrscheinfolge = Fahrscheinfolge(ablauf);
    bool schrankeVerletzt = false;
    TMessreihe fahrschein, rollen, verkauf, anteil;
    for (int lauf = 0; lauf < Laeufe; ++lauf) {
        const TWarteprotokoll protokoll;
        const auto prozessor = Prozessorzeit();
        const auto beginn = Uhr::now();
        Verkaufen(Fenster);
        const double dauer = Millisekunden(Uhr::now() - beginn).count();
        anteil.Hinzu((Prozessorzeit() - prozessor) / dauer * 100);
        Aufraeumen(Fenster);
        verkauf.Hinzu(dauer);
        schrankeVerletzt = schrankeVerletzt || dauer > Verkaufsschranke;
        const auto [rollanfang, rollende] = protokoll.Folge(Rolltakt, Einrollweite);
        rollen.Hinzu(Millisekunden(rollende.Ende - rollanfang.Beginn).count());
        const auto [anfang, ende] = protokoll.Folge(fahrscheinfolge.n, fahrscheinfolge.Anzahl);
        fahrschein.Hinzu(Millisekunden(ende.Ende - anfang.Beginn).count());
    }
    Soll(QStringLiteral("Fahrschein, %1 × Warten(%2), ms")
                    .arg(fahrscheinfolge.Anzahl)
                    .arg(fahrscheinfolge.n),
            fahrschein, double(fahrscheinfolge.Anzahl) * fahrscheinfolge.n);
    Soll(QStringLiteral("Rollen, %1 × Warten(%2), ms").arg(Einrollweite).arg(Rolltakt), rollen,
            Einrollweite * Rolltakt);
    Soll(Verkaufsname() + QStringLiteral(", ms"), verkauf, double(ablauf.Einheiten()));
    Zeile(QStringLiteral("Verkauf Prozessor, % eines Kerns"), anteil.Text(2));
    const TMessreihe einblick = VerkaeufeMitEinblick(Fenster, Laeufe);
    Zeile(QStringLiteral("Verkauf mit offenem Einblick, ms"), einblick.Text(1),
            QStringLiteral("ohne %1").arg(verkauf.Text(1)),
            QStringLiteral("%1 %").arg(
                    (einblick.Median() - verkauf.Median()) / verkauf.Median() * 100, 0, 'f', 2));
    return schrankeVerletzt;
}

void RollschrittMessen(TFensterFrm& Fenster, int Laeufe)
{
    TMessreihe schritt;
    for (int lauf = 0; lauf < Laeufe; ++lauf) {
        const TOhneVerzoegerung sofort;
        const TKlangaufzeichnung stumm;
        const TWarteprotokoll protokoll;
        Verkaufen(Fenster);
        Aufraeumen(Fenster);
        // From the first step's delay to the last one's: all steps but the last.
        const auto [anfang, ende] = protokoll.Folge(Rolltakt, Einrollweite);
        schritt.Hinzu(Mikrosekunden(ende.Beginn - anfang.Beginn).count() / (Einrollweite - 1));
    }
    Zeile(QStringLiteral("Rollschritt: löschen, schieben, zeichnen, neu malen, µs"),
            schritt.Text(1));
}
