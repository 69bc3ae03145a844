// SPDX-License-Identifier: GPL-3.0-or-later
#include "uFrontplan.h"
#include "Exception.h"
#include "TRadioGroup.h"
#include "uFschein.h"
#include "uGeldtext.h"
#include "uMuenzarten.h"
#include <QWidget>
#include <algorithm>
#include <map>

using namespace Qt::StringLiterals;

namespace {
// The macro only marks the literal for the translation tools and leaves it German here. Planen
// translates it when it builds the window's row, so the constant itself never depends on a
// language.
const char* const Credit
        = QT_TRANSLATE_NOOP("Front", "Ein Fahrscheinautomat zum Anschauen und Lernen");

// The adjacent literals join into one string, and that whole string is the key for the
// translation. Indents, trailing spaces and line breaks belong to it, so changing even one of them
// means that the existing translations have to be matched to the new text again.
const char* const Anleitung = QT_TRANSLATE_NOOP("Front",
        "      F A H R S C H E I N E\n"
        "\n"
        "1. Jede Person soll ein Billet\n"
        "    haben\n"
        "2. Kinder, Hühner, Hunde\n"
        "    und Beamte brauchen\n"
        "    kein Billet\n"
        "3. Sonntags braucht \n"
        "    niemand ein Billet\n"
        "\n"
        "Ministerium \n"
        "für Aufstellung, Betrieb und \n"
        "Wartung von öffentlichen \n"
        "Quendrixen");

// The ranks of keyboard operation from the top of the front down: the board and the display, the
// tariffs, the slot and "C", the tray and the ticket, the coin row from left to right.
enum TRang {
    // The steps of 100 leave room for groups that count upward from their base: the tariffs take
    // 300, 301 and so on, and must stay below 400 to come before the slot. The coin row has the
    // highest base, so it can grow without running into another rank.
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
QString Faelschungsname(std::uint16_t Wert, TSprache Sprache)
{
    // The amount's spaces become hyphens so that it joins the compound word: an amount spoken as
    // "50 Cent" would give "Falsches 50-Cent-Stück". The replacement applies to the translated
    // amount in every language, while the words around %1 come from the translation.
    return Fronttext(QT_TRANSLATE_NOOP("Front", "Falsches %1-Stück"), Sprache)
            .arg(Sprechbetrag(Wert, Sprache).replace(u' ', u'-'));
}

// A coin button is named after its coin; the counterfeit, of which the machine keeps no
// prototype, after the coin it imitates.
QString Muenzname(const TMuenzart& Art, TSprache Sprache)
{
    return IstFalschgeld(Art) ? Faelschungsname(Art.Wert, Sprache)
                              : Sprechbetrag(Art.Wert, Sprache);
}

// A tariff item's own name; a screen reader says the selector's name before it.
QString Tarifname(const TTarif& Tarif, TSprache Sprache)
{
    // Passing both texts to one arg call fills %1 and %2 in a single pass, so a percent sign
    // inside the tariff's name cannot be taken for a placeholder.
    return u"%1, %2"_s.arg(Tariftext(QString::fromUtf8(Tarif.Sprechname), Sprache),
            Sprechbetrag(Tarif.Preis, Sprache));
}

// The kinds of coin, ordered by a fact of their buttons.
template<typename Knopfwert>
std::vector<const TMuenzart*> ArtenNach(Knopfwert Wert)
{
    // The list holds pointers into the table Muenzarten, not copies. Two lists made with different
    // orders therefore share the same addresses, which lets Muenzknoepfe find a kind from one list
    // in the other.
    std::vector<const TMuenzart*> arten;
    for (const TMuenzart& art : Muenzarten)
        arten.push_back(&art);
    // Wert serves as the sort key, in ascending order. The sort is stable, so kinds with equal
    // keys keep their order from the table and the result stays the same on every call.
    std::ranges::stable_sort(arten, {}, [&Wert](const TMuenzart* art) { return Wert(art->Knopf); });
    return arten;
}

// Sort key for ArtenNach that gives the order in which the buttons are created.
int Anlagefolge(const TMuenzknopfart& Knopf)
{
    return Knopf.Anlage;
}

// Sort key for ArtenNach that gives the button's left edge; the height at which a button stands
// plays no part.
int VonLinks(const TMuenzknopfart& Knopf)
{
    return Knopf.Ort.x();
}

// The coin buttons in the front's order of creation, ranked from left to right.
std::vector<TFrontzeile> Muenzknoepfe(const QString& Fenster, TSprache Sprache)
{
    // Creation order and position on the front are separate facts. The rows follow the first, and
    // this list only supplies the second for the rank.
    const std::vector<const TMuenzart*> vonLinks = ArtenNach(VonLinks);
    std::vector<TFrontzeile> knoepfe;
    // The rank is the kind's index in vonLinks added to the base: a button created first but
    // standing third from the left comes first in the list with rank 800 + 2 = 802. The search
    // compares addresses and always succeeds, because both lists hold every kind of the table.
    for (const TMuenzart* art : ArtenNach(Anlagefolge))
        knoepfe.push_back({.Name = QLatin1String(art->Knopf.Name),
                .Klasse = TKlasse::SpeedButton,
                .Eltern = Fenster,
                .Ort = art->Knopf.Ort,
                .Sprechname = Muenzname(*art, Sprache),
                .Tastaturrang
                = Muenzrang + int(std::ranges::find(vonLinks, art) - vonLinks.begin()),
                .Klickziel = true,
                .Muenzart = art});
    return knoepfe;
}

// The items of the tariff selector, one for each tariff.
std::vector<TFrontzeile> Tarifitems(const QString& Tarifwaehler, TSprache Sprache)
{
    std::vector<TFrontzeile> items;
    // The items carry no Name, so Item and Eltern together identify them. The index i must stay
    // the tariff's position in Tarife, since it sets the text, the rank and the item that
    // Steuerelement later fetches: the third tariff has Item 2 and rank 302.
    for (int i = 0; i < int(Tarife.size()); ++i)
        items.push_back({.Klasse = TKlasse::RadioItem,
                .Eltern = Tarifwaehler,
                .Beschriftung = Beschriftung(Tarife[std::size_t(i)], Sprache),
                .Sprechname = Tarifname(Tarife[std::size_t(i)], Sprache),
                .Tastaturrang = Tarifrang + i,
                .Klickziel = true,
                .Item = i});
    return items;
}

// Builds the complete list of rows for one language. Each parent's row stands before those of its
// children, and Eltern refers to it by name. Names are the same in every language; only captions,
// spoken names and descriptions pass through the translation.
std::vector<TFrontzeile> Planen(TSprache Sprache)
{
    const auto text = [Sprache](const char* Text) { return Fronttext(Text, Sprache); };
    const QString fenster = u"FensterFrm"_s;
    const QString klappe = u"AusgabeklappePnl"_s;
    const QString schein = u"FscheinPnl"_s;
    const QString tarifwaehler = u"TarifwaehlerRGrp"_s;
    const QString sansSerif = u"MS Sans Serif"_s;
    const QString arial = u"Arial"_s;
    // In the window's caption the title and the 89 spaces stay outside the translated text, so
    // only the credit behind them changes with the language.
    std::vector<TFrontzeile> plan {
            {.Name = fenster,
                    .Ort = {0, 0, 578, 470},
                    .Schrift = TPlanschrift {sansSerif, 19},
                    .Schriftfarbe = clYellow,
                    .Grundfarbe = clBtnFace,
                    .Beschriftung = u"Quendrix - V. 4.1"_s + QString(89, u' ') + text(Credit)},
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
                    .Sprechname = text(QT_TRANSLATE_NOOP("Front", "C – Abbrechen")),
                    .Beschreibung
                    = text(QT_TRANSLATE_NOOP("Front", "Gibt die eingeworfenen Münzen zurück")),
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
    anfuegen(Muenzknoepfe(fenster, Sprache));
    // Ort counts from the parent's corner: DisplayEdt at 10, 7 lies inside DisplayPnl, which
    // itself stands at 336, 16. A row moved to another parent needs new coordinates.
    anfuegen({
            {.Name = klappe,
                    .Klasse = TKlasse::Panel,
                    .Eltern = fenster,
                    .Ort = {8, 256, 561, 137},
                    .Schrift = TPlanschrift {sansSerif, 13},
                    .Schriftfarbe = clYellow,
                    .Grundfarbe = clMedGray,
                    .Beschriftung = klappe,
                    .Sprechname = text(QT_TRANSLATE_NOOP("Front", "Ausgabeklappe"))},
            {.Name = u"AusgabeImg"_s,
                    .Klasse = TKlasse::Image,
                    .Eltern = klappe,
                    .Ort = {16, 8, 393, 121},
                    .Sprechname = text(QT_TRANSLATE_NOOP("Front", "Ausgabeschale")),
                    .Tastaturrang = Ausgaberang,
                    .Klickziel = true},
            {.Name = schein,
                    .Klasse = TKlasse::Panel,
                    .Eltern = klappe,
                    .Ort = {416, 8, 137, 121},
                    .Schrift = TPlanschrift {sansSerif, 16},
                    .Schriftfarbe = clBlack,
                    .Grundfarbe = clCream,
                    .Sprechname = text(QT_TRANSLATE_NOOP("Front", "Fahrschein")),
                    .Tastaturrang = Fahrscheinrang,
                    .Klickziel = true},
            {.Name = u"FSTitelLbl"_s,
                    .Klasse = TKlasse::Label,
                    .Eltern = schein,
                    .Ort = {24, 8, 90, 20},
                    .Schrift = TPlanschrift {sansSerif, 16, true},
                    .Beschriftung = text(QT_TRANSLATE_NOOP("Front", "Fahrschein"))},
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
                    .Sprechname = text(QT_TRANSLATE_NOOP("Front", "Münzeinwurf")),
                    .Beschreibung = text(QT_TRANSLATE_NOOP(
                            "Front", "Schlitz für die Münzen, die die Münzknöpfe unten einwerfen")),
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
                    .Beschriftung = text(QT_TRANSLATE_NOOP("Front", "Ausser Betrieb")),
                    .Sprechname = text(QT_TRANSLATE_NOOP("Front", "Anzeige")),
                    .Tastaturrang = Anzeigerang,
                    .Tabfolge = 3},
            {.Name = tarifwaehler,
                    .Klasse = TKlasse::RadioGroup,
                    .Eltern = fenster,
                    .Ort = {352, 80, 193, 97},
                    .Schrift = TPlanschrift {sansSerif, 15, true},
                    .Schriftfarbe = clBlack,
                    .Sprechname = text(QT_TRANSLATE_NOOP("Front", "Tarif")),
                    .Tabfolge = 1},
    });
    // The selector's own row has a Tabfolge but no Tastaturrang; its items have it the other way
    // round. In keyboard operation each tariff is thus a stop of its own.
    anfuegen(Tarifitems(tarifwaehler, Sprache));
    // Tabfolge and Tastaturrang are independent orders. The instructions come last in the first,
    // with 4, and first in the second, with 100.
    anfuegen({
            {.Name = u"BAnleitungMmo"_s,
                    .Klasse = TKlasse::Memo,
                    .Eltern = fenster,
                    .Ort = {8, 16, 185, 217},
                    .Schrift = TPlanschrift {arial, 11, true},
                    .Schriftfarbe = clBlack,
                    .Beschriftung = text(Anleitung),
                    .Sprechname = text(QT_TRANSLATE_NOOP("Front", "Anleitung")),
                    .Tastaturrang = Anleitungsrang,
                    .Tabfolge = 4},
    });
    return plan;
}
} // namespace

QString Fronttext(const char* Text, TSprache Sprache)
{
    // The context "Front" is part of the lookup and has to equal the one in the QT_TRANSLATE_NOOP
    // marks, otherwise the marked texts would not be found under it.
    return UebersetzenIn(Sprache, "Front", Text);
}

const std::vector<TFrontzeile>& Frontplan(TSprache Sprache)
{
    // Each language's plan is built on first request and then kept unchanged until the program
    // ends. A map does not move its entries when others are added, so references and pointers to
    // rows stay valid after a plan for another language is made.
    static std::map<TSprache, const std::vector<TFrontzeile>> plaene;
    auto plan = plaene.find(Sprache);
    if (plan == plaene.end())
        plan = plaene.emplace(Sprache, Planen(Sprache)).first;
    return plan->second;
}

const TFrontzeile& Frontzeile(const QString& Name, TSprache Sprache)
{
    // Rows without a name are passed over, so an empty Name ends in the exception instead of
    // matching the first tariff item.
    for (const TFrontzeile& zeile : Frontplan(Sprache))
        if (!zeile.Name.isEmpty() && zeile.Name == Name)
            return zeile;
    throw Exception(u"Die Front hat kein Steuerelement %1."_s.arg(Name));
}

QWidget* Steuerelement(QWidget& Fenster, const TFrontzeile& Zeile)
{
    // A tariff item is reached through its selector: the call repeats once with the parent's row,
    // which has no item index, and then asks the group for the item. The parent's row may come
    // from the plan of any language, as names do not differ. A missing group gives null.
    if (Zeile.Item >= 0) {
        const auto* gruppe = qobject_cast<const TRadioGroup*>(
                Steuerelement(Fenster, Frontzeile(Zeile.Eltern)));
        return gruppe ? gruppe->Item(Zeile.Item) : nullptr;
    }
    // findChild searches only the descendants, so the window's own row has to be recognised by its
    // object name first. For a name that no descendant bears, the result is null.
    if (Zeile.Name == Fenster.objectName())
        return &Fenster;
    return Fenster.findChild<QWidget*>(Zeile.Name);
}

// Rang selects the row member that orders the result. By Tastaturrang the instructions (100) come
// before the display (200) and the tariffs (from 300), wherever their rows stand in the plan.
std::vector<QWidget*> Rangfolge(QWidget& Fenster, std::optional<int> TFrontzeile::*Rang)
{
    std::vector<const TFrontzeile*> zeilen;
    // Only rows that have a value are kept, which the sort below relies on when it dereferences
    // it. A rank of 0 would count as a value too.
    for (const TFrontzeile& zeile : Frontplan())
        if (zeile.*Rang)
            zeilen.push_back(&zeile);
    std::ranges::stable_sort(
            zeilen, {}, [Rang](const TFrontzeile* zeile) { return *(zeile->*Rang); });
    std::vector<QWidget*> folge;
    // Rows whose control does not exist in this window drop out, so callers get no null pointers.
    // Whether a control is visible or enabled is not checked here.
    for (const TFrontzeile* zeile : zeilen)
        if (QWidget* steuerelement = Steuerelement(Fenster, *zeile))
            folge.push_back(steuerelement);
    return folge;
}
