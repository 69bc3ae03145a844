// SPDX-License-Identifier: GPL-3.0-or-later
#include "uFrontplan.h"
#include "Exception.h"
#include "TRadioGroup.h"
#include "uFschein.h"
#include "uGeldtext.h"
#include "uMuenzarten.h"
#include <QWidget>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
const QString Credit = u"Ein Fahrscheinautomat zum Anschauen und Lernen"_s;

const QString Anleitung = u"      F A H R S C H E I N E\n"
                          u"\n"
                          u"1. Jede Person soll ein Billet\n"
                          u"    haben\n"
                          u"2. Kinder, Hühner, Hunde\n"
                          u"    und Beamte brauchen\n"
                          u"    kein Billet\n"
                          u"3. Sonntags braucht \n"
                          u"    niemand ein Billet\n"
                          u"\n"
                          u"Ministerium \n"
                          u"für Aufstellung, Betrieb und \n"
                          u"Wartung von öffentlichen \n"
                          u"Quendrixen"_s;

// The ranks of keyboard operation from the top of the front down: the board and the display, the
// tariffs, the slot and "C", the tray and the ticket, the coin row from left to right.
enum TRang {
    Anleitungsrang = 100,
    Anzeigerang = 200,
    Tarifrang = 300,
    Einwurfrang = 400,
    Abbruchrang = 500,
    Ausgaberang = 600,
    Fahrscheinrang = 700,
    Muenzrang = 800,
};

// The counterfeit's name, after the coin it imitates.
QString Faelschungsname(std::uint16_t Wert)
{
    return u"Falsches %1-Stück"_s.arg(Sprechbetrag(Wert).replace(u' ', u'-'));
}

// A coin button is named after its coin; the counterfeit, of which the machine keeps no
// prototype, after the coin it imitates.
QString Muenzname(const TMuenzart& Art)
{
    return IstFalschgeld(Art) ? Faelschungsname(Art.Wert) : Sprechbetrag(Art.Wert);
}

// A tariff item's own name; a screen reader says the selector's name before it.
QString Tarifname(const TTarif& Tarif)
{
    return u"%1, %2"_s.arg(Tarif.Sprechname.toString(), Sprechbetrag(Tarif.Preis));
}

// The kinds of coin, ordered by a fact of their buttons.
template<typename Knopfwert>
std::vector<const TMuenzart*> ArtenNach(Knopfwert Wert)
{
    std::vector<const TMuenzart*> arten;
    for (const TMuenzart& art : Muenzarten)
        arten.push_back(&art);
    std::ranges::stable_sort(arten, {}, [&Wert](const TMuenzart* art) { return Wert(art->Knopf); });
    return arten;
}

int Anlagefolge(const TMuenzknopfart& Knopf)
{
    return Knopf.Anlage;
}

int VonLinks(const TMuenzknopfart& Knopf)
{
    return Knopf.Ort.x();
}

// The coin buttons in the front's order of creation, ranked from left to right.
std::vector<TFrontzeile> Muenzknoepfe(const QString& Fenster)
{
    const std::vector<const TMuenzart*> vonLinks = ArtenNach(VonLinks);
    std::vector<TFrontzeile> knoepfe;
    for (const TMuenzart* art : ArtenNach(Anlagefolge))
        knoepfe.push_back({.Name = QLatin1String(art->Knopf.Name),
                .Klasse = TKlasse::SpeedButton,
                .Eltern = Fenster,
                .Ort = art->Knopf.Ort,
                .Sprechname = Muenzname(*art),
                .Tastaturrang
                = Muenzrang + int(std::ranges::find(vonLinks, art) - vonLinks.begin()),
                .Klickziel = true,
                .Muenzart = art});
    return knoepfe;
}

// The items of the tariff selector, one for each tariff.
std::vector<TFrontzeile> Tarifitems(const QString& Tarifwaehler)
{
    std::vector<TFrontzeile> items;
    for (int i = 0; i < int(Tarife.size()); ++i)
        items.push_back({.Klasse = TKlasse::RadioItem,
                .Eltern = Tarifwaehler,
                .Beschriftung = Beschriftung(Tarife[std::size_t(i)]),
                .Sprechname = Tarifname(Tarife[std::size_t(i)]),
                .Tastaturrang = Tarifrang + i,
                .Klickziel = true,
                .Item = i});
    return items;
}

std::vector<TFrontzeile> Planen()
{
    const QString fenster = u"FensterFrm"_s;
    const QString klappe = u"AusgabeklappePnl"_s;
    const QString schein = u"FscheinPnl"_s;
    const QString tarifwaehler = u"TarifwaehlerRGrp"_s;
    const QString sansSerif = u"MS Sans Serif"_s;
    const QString arial = u"Arial"_s;
    std::vector<TFrontzeile> plan {
            {.Name = fenster,
                    .Ort = {0, 0, 578, 470},
                    .Schrift = TPlanschrift {sansSerif, 19},
                    .Schriftfarbe = clYellow,
                    .Grundfarbe = clBtnFace,
                    .Beschriftung = u"Quendrix - V. 4.1"_s + QString(89, u' ') + Credit},
            {.Name = u"EinwurfImg"_s,
                    .Klasse = TKlasse::Image,
                    .Eltern = fenster,
                    .Ort = {208, 88, 81, 81}},
            {.Name = u"CancelSpBtn"_s,
                    .Klasse = TKlasse::SpeedButton,
                    .Eltern = fenster,
                    .Ort = {272, 192, 41, 33},
                    .Schrift = TPlanschrift {sansSerif, 32},
                    .Schriftfarbe = clRed,
                    .Beschriftung = u"C"_s,
                    .Sprechname = u"C – Abbrechen"_s,
                    .Beschreibung = u"Gibt die eingeworfenen Münzen zurück"_s,
                    .Tastaturrang = Abbruchrang,
                    .Klickziel = true},
            {.Name = u"Splitter1"_s,
                    .Klasse = TKlasse::Splitter,
                    .Eltern = fenster,
                    .Ort = {0, 408, 577, 1},
                    .Grundfarbe = clNavy},
    };
    const auto anfuegen = [&plan](const std::vector<TFrontzeile>& Zeilen) {
        plan.insert(plan.end(), Zeilen.begin(), Zeilen.end());
    };
    // The coin buttons take the window's font.
    anfuegen(Muenzknoepfe(fenster));
    anfuegen({
            {.Name = klappe,
                    .Klasse = TKlasse::Panel,
                    .Eltern = fenster,
                    .Ort = {8, 256, 561, 137},
                    .Schrift = TPlanschrift {sansSerif, 13},
                    .Schriftfarbe = clYellow,
                    .Grundfarbe = clMedGray,
                    .Beschriftung = klappe,
                    .Sprechname = u"Ausgabeklappe"_s},
            {.Name = u"AusgabeImg"_s,
                    .Klasse = TKlasse::Image,
                    .Eltern = klappe,
                    .Ort = {16, 8, 393, 121},
                    .Sprechname = u"Ausgabeschale"_s,
                    .Tastaturrang = Ausgaberang,
                    .Klickziel = true},
            {.Name = schein,
                    .Klasse = TKlasse::Panel,
                    .Eltern = klappe,
                    .Ort = {416, 8, 137, 121},
                    .Schrift = TPlanschrift {sansSerif, 16},
                    .Schriftfarbe = clBlack,
                    .Grundfarbe = clCream,
                    .Sprechname = u"Fahrschein"_s,
                    .Tastaturrang = Fahrscheinrang,
                    .Klickziel = true},
            {.Name = u"FSTitelLbl"_s,
                    .Klasse = TKlasse::Label,
                    .Eltern = schein,
                    .Ort = {24, 8, 90, 20},
                    .Schrift = TPlanschrift {sansSerif, 16, true},
                    .Beschriftung = u"Fahrschein"_s},
            {.Name = u"FSBezeichnungLbl"_s,
                    .Klasse = TKlasse::Label,
                    .Eltern = schein,
                    .Ort = {27, 42, 86, 19},
                    .Schrift = TPlanschrift {arial, 16, true},
                    .Beschriftung = u"BezeichLbl"_s},
            {.Name = u"FSPreisLbl"_s,
                    .Klasse = TKlasse::Label,
                    .Eltern = schein,
                    .Ort = {48, 80, 64, 16},
                    .Schrift = TPlanschrift {arial, 13},
                    .Beschriftung = u"FSPreisLbl"_s},
            {.Name = u"MuenzEinwurfEdt"_s,
                    .Klasse = TKlasse::Edit,
                    .Eltern = fenster,
                    .Ort = {285, 88, 12, 81},
                    .Schrift = TPlanschrift {sansSerif, 11},
                    .Schriftfarbe = clBlack,
                    .Grundfarbe = clBackground,
                    .Sprechname = u"Münzeinwurf"_s,
                    .Beschreibung = u"Schlitz für die Münzen, die die Münzknöpfe unten einwerfen"_s,
                    .Tastaturrang = Einwurfrang,
                    .Tabfolge = 2},
            {.Name = u"DisplayPnl"_s,
                    .Klasse = TKlasse::Panel,
                    .Eltern = fenster,
                    .Ort = {336, 16, 225, 49},
                    .Beschriftung = u"DisplayPnl"_s},
            {.Name = u"DisplayEdt"_s,
                    .Klasse = TKlasse::Edit,
                    .Eltern = u"DisplayPnl"_s,
                    .Ort = {10, 7, 200, 32},
                    .Schrift = TPlanschrift {sansSerif, 19},
                    .Schriftfarbe = clLime,
                    .Grundfarbe = clBlack,
                    .Beschriftung = u"Ausser Betrieb"_s,
                    .Sprechname = u"Anzeige"_s,
                    .Tastaturrang = Anzeigerang,
                    .Tabfolge = 3},
            {.Name = tarifwaehler,
                    .Klasse = TKlasse::RadioGroup,
                    .Eltern = fenster,
                    .Ort = {352, 80, 193, 97},
                    .Schrift = TPlanschrift {sansSerif, 15, true},
                    .Schriftfarbe = clBlack,
                    .Sprechname = u"Tarif"_s,
                    .Tabfolge = 1},
    });
    anfuegen(Tarifitems(tarifwaehler));
    anfuegen({
            {.Name = u"BAnleitungMmo"_s,
                    .Klasse = TKlasse::Memo,
                    .Eltern = fenster,
                    .Ort = {8, 16, 185, 217},
                    .Schrift = TPlanschrift {arial, 11, true},
                    .Schriftfarbe = clBlack,
                    .Beschriftung = Anleitung,
                    .Sprechname = u"Anleitung"_s,
                    .Tastaturrang = Anleitungsrang,
                    .Tabfolge = 4},
    });
    return plan;
}
} // namespace

const std::vector<TFrontzeile>& Frontplan()
{
    static const std::vector<TFrontzeile> plan = Planen();
    return plan;
}

const TFrontzeile& Frontzeile(const QString& Name)
{
    for (const TFrontzeile& zeile : Frontplan())
        if (!zeile.Name.isEmpty() && zeile.Name == Name)
            return zeile;
    throw Exception(u"Die Front hat kein Steuerelement %1."_s.arg(Name));
}

QWidget* Steuerelement(QWidget& Fenster, const TFrontzeile& Zeile)
{
    if (Zeile.Item >= 0) {
        const auto* gruppe = qobject_cast<const TRadioGroup*>(
                Steuerelement(Fenster, Frontzeile(Zeile.Eltern)));
        return gruppe ? gruppe->Item(Zeile.Item) : nullptr;
    }
    if (Zeile.Name == Fenster.objectName())
        return &Fenster;
    return Fenster.findChild<QWidget*>(Zeile.Name);
}

std::vector<QWidget*> Rangfolge(QWidget& Fenster, std::optional<int> TFrontzeile::*Rang)
{
    std::vector<const TFrontzeile*> zeilen;
    for (const TFrontzeile& zeile : Frontplan())
        if (zeile.*Rang)
            zeilen.push_back(&zeile);
    std::ranges::stable_sort(
            zeilen, {}, [Rang](const TFrontzeile* zeile) { return *(zeile->*Rang); });
    std::vector<QWidget*> folge;
    for (const TFrontzeile* zeile : zeilen)
        if (QWidget* steuerelement = Steuerelement(Fenster, *zeile))
            folge.push_back(steuerelement);
    return folge;
}
