// SPDX-License-Identifier: GPL-3.0-or-later
#include "uMuenzer.h"
#include "Geprueft.h"
#include "Klang.h"
#include "uFalscherFuffziger.h"
#include "uMuenzarten.h"
#include "uMuenzliste.h"
#include "uProtokoll.h"
#include "uZeit.h"
#include <vector>

// Each is the name of the operation below that tells the step.
const std::array<const char*, 7> Muenzerschritte = {"Pruefen", "Annehmen", "Wechseln", "Auslegen",
        "Abbrechen", "Zurueckweisen", "AusgabeLeeren"};

namespace {
// One place for each row of the coin table, in its order; those of kinds in which no change is
// paid stay empty.
std::vector<std::shared_ptr<TMuenze>> Vorbilder;

std::size_t Platz(const TMuenzart& Art)
{
    return std::size_t(&Art - Muenzarten.data());
}

const TAblage* AblageFuer(const TMuenze& Muenze)
{
    const TMuenzart* art = MuenzartVon(Muenze);
    return art && art->Ablage ? &*art->Ablage : nullptr;
}

// The coin under the list's cursor, or none where the place holds no coin.
std::shared_ptr<TMuenze> MuenzeUnterCursor(TListe& Liste)
{
    return std::dynamic_pointer_cast<TMuenze>(Liste.GetElement());
}

// A new coin of the prototype's kind, found among the kinds in which change is paid.
std::shared_ptr<TMuenze> NeueMuenzeWie(const TMuenze& Vorbild)
{
    for (const TMuenzart& art : Muenzarten)
        if (art.Wechselgeld && art.IstArt(&Vorbild))
            return art.Neu();
    return nullptr;
}

// The values of the coins in a list, for the log.
QString Werte(const TListe& Liste)
{
    QStringList werte;
    for (const TMuenze* muenze : MuenzenIn(Liste))
        werte.append(QStringLiteral("%1 c").arg(muenze->GetWert()));
    return werte.isEmpty() ? QStringLiteral("keine Münze") : werte.join(QStringLiteral(", "));
}
} // namespace

const std::shared_ptr<TMuenze>& Vorbild(const TMuenzart& Art)
{
    static const std::shared_ptr<TMuenze> keines;
    return Platz(Art) < Vorbilder.size() ? Vorbilder[Platz(Art)] : keines;
}

TMuenzer::TMuenzer()
{
    // One of each kind in which change is paid, in the order of their values, the 5-cent coin
    // first; each replaces the one that the handler before made.
    Vorbilder.resize(Muenzarten.size());
    for (auto art = Muenzarten.rbegin(); art != Muenzarten.rend(); ++art)
        if (art->Wechselgeld)
            Vorbilder[Platz(*art)] = art->Neu();
}

void TMuenzer::Leeren()
{
    Eingabe.Leeren();
    Ausgabe.Leeren();
    AusgabeGeaendert();
}

void TMuenzer::AusgabeGeaendert()
{
    ++Ausgabestand;
}

void TMuenzer::SetRestbetrag(std::int32_t Betrag)
{
    Restbetrag = Betrag;
}

std::int32_t TMuenzer::GetRestbetrag() const
{
    return Restbetrag;
}

bool TMuenzer::Pruefen(const TMuenze& Muenze) const
{
    TProtokollschritt schritt(__func__);
    for (const TMuenzart& art : Muenzarten)
        if (!IstFalschgeld(art) && art.IstArt(&Muenze))
            return schritt.Antwort(Muenze.GetDurchmesser() == art.Durchmesser);
    return schritt.Antwort(false);
}

void TMuenzer::Annehmen(std::shared_ptr<TMuenze> Muenze)
{
    const TProtokollschritt schritt(__func__);
    Beep(800, 100);
    Eingabe.Anhaengen(std::move(Muenze));
}

std::uint16_t TMuenzer::Summe()
{
    std::uint16_t summe = 0;
    if (Eingabe.IstLeer())
        return summe;
    Eingabe.ZumAnfang();
    const std::uint16_t anzahl = Eingabe.GetAnzahl();
    for (std::uint16_t i = 0; i < anzahl; ++i) {
        if (const auto muenze = MuenzeUnterCursor(Eingabe))
            summe = Bereichsgeprueft<std::uint16_t>(Addieren(summe, muenze->GetWert()));
        Eingabe.Weiter();
    }
    return summe;
}

std::int32_t TMuenzer::Rueckgeld() const
{
    return Restbetrag < 0 ? Negieren(Restbetrag) : 0;
}

void TMuenzer::Wechseln()
{
    TProtokollschritt schritt(__func__);
    Ausgabe.Initialisieren();
    AusgabeGeaendert();
    std::int32_t rest = Rueckgeld();
    for (const TMuenzart& art : Muenzarten) {
        if (!art.Wechselgeld)
            continue;
        const std::int32_t wert = art.Wert;
        const std::int32_t anzahl = rest / wert;
        for (std::int32_t i = 0; i < anzahl; ++i)
            Ausgabe.Anhaengen(NeueMuenzeWie(*Vorbild(art)));
        rest = Subtrahieren(rest, Multiplizieren(anzahl, wert));
    }
    if (Protokoll.Gehoert())
        schritt.SetErgebnis(Werte(Ausgabe));
}

void TMuenzer::EingabeLeeren()
{
    Eingabe.Leeren();
}

void TMuenzer::Auslegen()
{
    const TProtokollschritt schritt(__func__);
    // A lay-out changes the list as well: it walks the cursor and places the coins anew.
    AusgabeGeaendert();
    const std::uint32_t stand = Ausgabestand;
    std::int32_t x = 0;
    Ausgabe.ZumAnfang();
    const std::uint16_t anzahl = Ausgabe.GetAnzahl();
    for (std::uint16_t platz = 1; platz <= anzahl; ++platz) {
        const auto muenze = MuenzeUnterCursor(Ausgabe);
        if (!muenze)
            return;
        if (const TAblage* ablage = AblageFuer(*muenze)) {
            muenze->SetKoordinaten(
                    Bereichsgeprueft<std::uint16_t>(x), ablage->Y, ablage->Breite, ablage->Hoehe);
            x = Addieren(x, ablage->Vorschub);
        }
        muenze->Zeichnen();
        SysUtils::Beep();
        Zeit.Warten(Auslegepause);
        // A handler nested in the pause that changed the list in any way (emptied, rebuilt,
        // extended or laid it out anew) or walked its cursor ends this lay-out: its coins and
        // places are no longer the ones it counted.
        if (Ausgabestand != stand || Ausgabe.GetPosition() != platz)
            return;
        Ausgabe.Weiter();
    }
}

void TMuenzer::Abbrechen()
{
    const TProtokollschritt schritt(__func__);
    Eingabe.ZumAnfang();
    const std::uint16_t anzahl = Eingabe.GetAnzahl();
    for (std::uint16_t i = 0; i < anzahl; ++i) {
        Ausgabe.Anhaengen(Eingabe.GetElement());
        Eingabe.Weiter();
    }
    AusgabeGeaendert();
    Auslegen();
    EingabeLeeren();
}

void TMuenzer::Zurueckweisen(TMuenze& Muenze)
{
    const TProtokollschritt schritt(__func__);
    SysUtils::Beep();
    Zeit.Warten(120);
    SysUtils::Beep();
    if (IstEin<TFalscherFuffziger>(&Muenze))
        Muenze.Verschieben(100, -50);
    for (int fallschritt = 0; fallschritt < 110; ++fallschritt) {
        Muenze.Zeichnen();
        Zeit.Warten(5);
        Muenze.Loeschen();
        Muenze.Verschieben(-1, 1);
    }
}

void TMuenzer::AusgabeLeeren()
{
    const TProtokollschritt schritt(__func__);
    Ausgabe.ZumAnfang();
    const std::uint16_t anzahl = Ausgabe.GetAnzahl();
    for (std::uint16_t i = 0; i < anzahl; ++i) {
        if (const auto muenze = MuenzeUnterCursor(Ausgabe))
            muenze->Loeschen();
        Ausgabe.Weiter();
    }
    Leeren();
}
