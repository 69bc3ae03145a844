// SPDX-License-Identifier: GPL-3.0-or-later
#include "uRueckschritt.h"
#include "TApplication.h"
#include "uLehrstunde.h"
#include "uProtokollzeilen.h"
#include "uSchreibdatei.h"
#include "uZeit.h"
#include <QTimer>
#include <algorithm>

TRueckschritt::TRueckschritt(TNeubau NeuerNeubau, TProtokollzeilen& NeueZeilen, TSitzung Gespielt)
    : Neubau(std::move(NeuerNeubau))
    , Zeilen(NeueZeilen)
    , Sitzung(std::move(Gespielt))
{
    connect(&Zeilen, &TProtokollzeilen::Zeile, this,
            [this](std::int64_t Einheit, const QString&) { Zeileneinheiten.push_back(Einheit); });
}

void TRueckschritt::Uebernehmen(TLehrstunde& Erste)
{
    Lehrstunde = &Erste;
    Genommen = 0;
    connect(Lehrstunde, &TLehrstunde::Genommen, this, &TRueckschritt::Nehmen);
    connect(Lehrstunde, &TLehrstunde::Geaendert, this, &TRueckschritt::Pruefen);
}

void TRueckschritt::DateiFolgen(TSchreibdatei& Datei)
{
    Dateien.emplace_back(&Datei);
}

void TRueckschritt::SchrittZurueck()
{
    if (!Lehrstunde)
        return;
    const std::int64_t stand = Ziel.value_or(Lehrstunde->Stand());
    const auto vorige = std::find_if(Zeileneinheiten.rbegin(), Zeileneinheiten.rend(),
            [stand](std::int64_t Einheit) { return Einheit < stand; });
    Zurueck(vorige == Zeileneinheiten.rend() ? 0 : *vorige);
}

void TRueckschritt::EinheitZurueck()
{
    if (Lehrstunde)
        Zurueck(std::max<std::int64_t>(0, Ziel.value_or(Lehrstunde->Stand()) - 1));
}

void TRueckschritt::Gehen(std::int64_t Einheit)
{
    if (!Lehrstunde)
        return;
    if (!Ziel && Einheit > Lehrstunde->Stand())
        Lehrstunde->VorlaufenBis(Einheit);
    else
        Zurueck(Einheit);
}

// The machine given up says nothing more: its log, its input and its lesson's news are held
// back, its handlers run out with no waits, frames or tones, and it is rebuilt once they have.
void TRueckschritt::Zurueck(std::int64_t Einheit)
{
    if (!Lehrstunde)
        return;
    Ziel = std::max<std::int64_t>(0, Einheit);
    // While the machine given up winds down, the fresh one goes to the new unit; one that
    // replays is given up in its turn.
    if (Ruhenende)
        return;
    for (const auto& datei : Dateien)
        if (datei)
            datei->Wiederholen();
    Lehrstunde->Abtreten();
    Lehrstunde->blockSignals(true);
    Zeilen.blockSignals(true);
    Tempovorher = Zeit.GetTempo();
    Zeit.SetTempo(Vorlaufstempo);
    Ruhenende.emplace(Application->SetRuhenBeendet(true));
    QTimer::singleShot(0, this, &TRueckschritt::Neubauen);
}

void TRueckschritt::Neubauen()
{
    // A loop of a handler that still runs may have brought this here.
    if (!Lehrstunde->IstAbgelaufen()) {
        QTimer::singleShot(0, this, &TRueckschritt::Neubauen);
        return;
    }
    Ruhenende.reset();
    Zeit.SetTempo(Tempovorher);
    Zeileneinheiten.clear();
    // The fresh machine's start is not logged, as the first one's was not; it stands, paused,
    // until it is sent on its way.
    Baut = true;
    Uebernehmen(Neubau());
    Zeilen.blockSignals(false);
    if (!Sitzung.Schritte.empty())
        Lehrstunde->Abspielen(Sitzung);
    if (*Ziel > Lehrstunde->Stand())
        Lehrstunde->VorlaufenBis(*Ziel);
    else
        Lehrstunde->Anhalten();
    Baut = false;
    Pruefen();
}

// Once the fresh machine stands, at the unit or where a pause or a step on the way stopped it,
// the files go on from the lines it brought again.
void TRueckschritt::Pruefen()
{
    if (!Ziel || Baut || !Lehrstunde->IstAngehalten() || Lehrstunde->IstUnterwegs())
        return;
    Ziel.reset();
    for (const auto& datei : Dateien)
        if (datei)
            datei->Fortsetzen();
    emit Angekommen();
}

// The run's own input, where the replay brings it, is passed over, also past inputs of the
// run that the machine did not take; any other begins a new branch of the run there.
void TRueckschritt::Nehmen(std::int64_t Einheit, const TEingabe& Eingabe)
{
    const TSitzungsschritt schritt {Einheit, Eingabe};
    auto& schritte = Sitzung.Schritte;
    const auto naechste = schritte.begin() + std::ptrdiff_t(Genommen);
    if (const auto gleich = std::find(naechste, schritte.end(), schritt); gleich != schritte.end()
            && std::all_of(naechste, gleich,
                    [Einheit](const TSitzungsschritt& s) { return s.Einheit <= Einheit; })) {
        Genommen = std::size_t(gleich - schritte.begin()) + 1;
        return;
    }
    const bool verlassen = naechste != schritte.end();
    schritte.erase(naechste, schritte.end());
    schritte.push_back(schritt);
    ++Genommen;
    if (verlassen)
        Lehrstunde->SitzungVerlassen();
}
