#include "uMuenzer.h"
#include "Geprueft.h"
#include "Klang.h"
#include "uEinEuro.h"
#include "uFalscherFuffziger.h"
#include "uFuenfer.h"
#include "uFuenfziger.h"
#include "uProtokoll.h"
#include "uZehner.h"
#include "uZeit.h"
#include "uZwanziger.h"
#include "uZweiEuro.h"
#include <array>

std::shared_ptr<TMuenze> Fuenfer;
std::shared_ptr<TMuenze> Zehner;
std::shared_ptr<TMuenze> Zwanziger;
std::shared_ptr<TMuenze> Fuenfziger;
std::shared_ptr<TMuenze> EinEuro;
std::shared_ptr<TMuenze> ZweiEuro;

namespace {
using TArtpruefung = bool (*)(const TObject*);

// The nominal diameters belong to the check itself; they are not read from the coins.
struct TNennmass
{
    TArtpruefung IstArt;
    double Durchmesser;
};

constexpr std::array<TNennmass, 6> Nennmasse = {{
        {IstEin<TZweiEuro>, 25.75},
        {IstEin<TEinEuro>, 23.25},
        {IstEin<TFuenfziger>, 24.25},
        {IstEin<TZwanziger>, 22.25},
        {IstEin<TZehner>, 19.75},
        {IstEin<TFuenfer>, 21.25},
}};

// Where each kind lies in the tray: its top, its size and how far the next coin moves on.
struct TLage
{
    TArtpruefung IstArt;
    std::uint16_t Y;
    std::uint16_t Breite;
    std::uint16_t Hoehe;
    std::int32_t Vorschub;
};

constexpr std::array<TLage, 6> Lagen = {{
        {IstEin<TZweiEuro>, 48, 75, 123, 73},
        {IstEin<TEinEuro>, 52, 69, 70, 68},
        {IstEin<TFuenfziger>, 52, 72, 70, 68},
        {IstEin<TZwanziger>, 58, 66, 66, 65},
        {IstEin<TZehner>, 63, 60, 60, 60},
        {IstEin<TFuenfer>, 57, 63, 66, 63},
}};

const TLage* LageFuer(const TMuenze& Muenze)
{
    for (const TLage& lage : Lagen)
        if (lage.IstArt(&Muenze))
            return &lage;
    return nullptr;
}

// The coin under the list's cursor, or none where the place holds no coin.
std::shared_ptr<TMuenze> MuenzeUnterCursor(TListe& Liste)
{
    return std::dynamic_pointer_cast<TMuenze>(Liste.GetElement());
}

std::shared_ptr<TMuenze> NeueMuenzeWie(const TMuenze& Vorbild)
{
    if (IstEin<TZweiEuro>(&Vorbild))
        return std::make_shared<TZweiEuro>();
    if (IstEin<TEinEuro>(&Vorbild))
        return std::make_shared<TEinEuro>();
    if (IstEin<TFuenfziger>(&Vorbild))
        return std::make_shared<TFuenfziger>();
    if (IstEin<TZwanziger>(&Vorbild))
        return std::make_shared<TZwanziger>();
    if (IstEin<TZehner>(&Vorbild))
        return std::make_shared<TZehner>();
    if (IstEin<TFuenfer>(&Vorbild))
        return std::make_shared<TFuenfer>();
    return nullptr;
}

// The values of the coins in a list, for the log.
QString Werte(const TListe& Liste)
{
    QStringList werte;
    for (const auto& element : Liste.Stand().Plaetze.subspan(1))
        if (const auto* muenze = dynamic_cast<const TMuenze*>(element.get()))
            werte.append(QStringLiteral("%1 c").arg(muenze->GetWert()));
    return werte.isEmpty() ? QStringLiteral("keine Münze") : werte.join(QStringLiteral(", "));
}
} // namespace

TMuenzer::TMuenzer()
{
    Fuenfer = std::make_shared<TFuenfer>();
    Zehner = std::make_shared<TZehner>();
    Zwanziger = std::make_shared<TZwanziger>();
    Fuenfziger = std::make_shared<TFuenfziger>();
    EinEuro = std::make_shared<TEinEuro>();
    ZweiEuro = std::make_shared<TZweiEuro>();
}

void TMuenzer::Leeren()
{
    Eingabe.Leeren();
    Ausgabe.Leeren();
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
    for (const TNennmass& mass : Nennmasse)
        if (mass.IstArt(&Muenze))
            return schritt.Antwort(Muenze.GetDurchmesser() == mass.Durchmesser);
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
    std::int32_t rest = Rueckgeld();
    const std::array<std::pair<std::int32_t, const TMuenze*>, 6> stufen = {{
            {200, ZweiEuro.get()},
            {100, EinEuro.get()},
            {50, Fuenfziger.get()},
            {20, Zwanziger.get()},
            {10, Zehner.get()},
            {5, Fuenfer.get()},
    }};
    for (const auto& [wert, vorbild] : stufen) {
        const std::int32_t anzahl = rest / wert;
        for (std::int32_t i = 0; i < anzahl; ++i)
            Ausgabe.Anhaengen(NeueMuenzeWie(*vorbild));
        rest = Subtrahieren(rest, Multiplizieren(anzahl, wert));
    }
    if (Protokoll)
        schritt.SetErgebnis(Werte(Ausgabe));
}

void TMuenzer::EingabeLeeren()
{
    Eingabe.Leeren();
}

void TMuenzer::Auslegen()
{
    const TProtokollschritt schritt(__func__);
    std::int32_t x = 0;
    Ausgabe.ZumAnfang();
    const std::uint16_t anzahl = Ausgabe.GetAnzahl();
    for (std::uint16_t platz = 1; platz <= anzahl; ++platz) {
        // A handler nested in the pause below may have emptied or rebuilt the list: the layout
        // stops where the cursor no longer reaches the next place, or that place holds no coin.
        const auto muenze = MuenzeUnterCursor(Ausgabe);
        if (Ausgabe.GetPosition() != platz || !muenze)
            return;
        if (const TLage* lage = LageFuer(*muenze)) {
            muenze->SetKoordinaten(
                    Bereichsgeprueft<std::uint16_t>(x), lage->Y, lage->Breite, lage->Hoehe);
            x = Addieren(x, lage->Vorschub);
        }
        muenze->Zeichnen();
        SysUtils::Beep();
        Zeit.Warten(500);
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
    for (int schritt = 0; schritt < 110; ++schritt) {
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
