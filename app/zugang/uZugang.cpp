// SPDX-License-Identifier: GPL-3.0-or-later
#include "uZugang.h"
#include "TAnsage.h"
#include "TColor.h"
#include "TImage.h"
#include "TLabel.h"
#include "TPanel.h"
#include "TRadioGroup.h"
#include "Zugang.h"
#include "uFalscherFuffziger.h"
#include "uFenster.h"
#include "uFschein.h"
#include "uMuenzarten.h"
#include "uMuenze.h"
#include "uMuenzliste.h"
#include <QEvent>
#include <QRadioButton>
#include <array>

namespace {
// What a screen reader says for an amount: below one euro in cents, else in euros with the
// cents after the comma, as the amount is written.
QString Sprechbetrag(std::int32_t Cent)
{
    const int euro = Cent / 100;
    const int cent = Cent % 100;
    if (euro == 0)
        return QStringLiteral("%1 Cent").arg(cent);
    if (cent == 0)
        return QStringLiteral("%1 Euro").arg(euro);
    return QStringLiteral("%1,%2 Euro").arg(euro).arg(cent, 2, 10, QLatin1Char('0'));
}

// The coins that lie in the tray, by their values.
QString Muenzliste(const TListe& Liste)
{
    QStringList muenzen;
    for (const TMuenze* muenze : MuenzenIn(Liste))
        muenzen << Sprechbetrag(muenze->GetWert());
    return muenzen.join(QStringLiteral(", "));
}

// The counterfeit's name, after the coin it imitates.
QString Faelschungsname(std::uint16_t Wert)
{
    return QStringLiteral("Falsches %1-Stück")
            .arg(Sprechbetrag(Wert).replace(QLatin1Char(' '), QLatin1Char('-')));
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
    return QStringLiteral("%1, %2").arg(Tarif.Sprechname.toString(), Sprechbetrag(Tarif.Preis));
}

constexpr QStringView Tarifwaehlername = u"Tarif";

// The parts of the front beside the coins and the tariffs: the name a screen reader says, the
// caption that the front shows where it is text, and whether the part has a click of its own.
struct TTeil
{
    QWidget& (*Von)(TFensterFrm& Fenster);
    QStringView Name;
    QStringView Beschriftung;
    bool Klick;
};
const std::array<TTeil, 8> Teile {{
        {[](TFensterFrm& fenster) -> QWidget& { return fenster.CancelSpBtn; }, u"C – Abbrechen",
                u"C", true},
        {[](TFensterFrm& fenster) -> QWidget& { return fenster.DisplayEdt; }, u"Anzeige", {},
                false},
        {[](TFensterFrm& fenster) -> QWidget& { return fenster.MuenzEinwurfEdt; }, u"Münzeinwurf",
                {}, false},
        {[](TFensterFrm& fenster) -> QWidget& { return fenster.TarifwaehlerRGrp; },
                Tarifwaehlername, {}, false},
        {[](TFensterFrm& fenster) -> QWidget& { return fenster.AusgabeklappePnl; },
                u"Ausgabeklappe", {}, false},
        {[](TFensterFrm& fenster) -> QWidget& { return fenster.AusgabeImg; }, u"Ausgabeschale", {},
                true},
        {[](TFensterFrm& fenster) -> QWidget& { return fenster.FscheinPnl; }, u"Fahrschein", {},
                true},
        {[](TFensterFrm& fenster) -> QWidget& { return fenster.BAnleitungMmo; }, u"Anleitung", {},
                false},
}};

// Qt reports every new description, also an unchanged one: only a change is set.
void Beschreiben(QWidget& Steuerelement, const QString& Text)
{
    if (Steuerelement.accessibleDescription() != Text)
        Steuerelement.setAccessibleDescription(Text);
}

// Keeps the descriptions of the tray and the ticket as a sighted user sees them: the tray's
// whenever its picture is painted anew, the ticket's whenever it appears. And says what the
// sale does, whatever has the focus: the amount due, the refused coin, the ticket, the change,
// what "C" hands back, the prompt and the end of service.
class TZugang : public QObject
{
public:
    explicit TZugang(TFensterFrm& NeuesFenster)
        : QObject(&NeuesFenster)
        , Fenster(NeuesFenster)
        , Stand(NeuesFenster.Verkaufsstand())
        , Klappe(NeuesFenster.AusgabeklappePnl)
        , Schale(NeuesFenster.AusgabeImg)
        , Schein(NeuesFenster.FscheinPnl)
        , Bezeichnung(NeuesFenster.FSBezeichnungLbl)
        , Preis(NeuesFenster.FSPreisLbl)
        , Ansage(*new TAnsage(&NeuesFenster))
    {
        Ansage.setObjectName(QStringLiteral("Ansage"));
        SchaleBeschreiben();
        Schale.installEventFilter(this);
        Schein.installEventFilter(this);
        for (QWidget* beschriftung : Schein.findChildren<QWidget*>())
            beschriftung->installEventFilter(this);
        connect(&Fenster.DisplayEdt, &QLineEdit::textChanged, this, &TZugang::AnzeigeAnsagen);
        // After the window's own handler, which has set the ticket by then.
        connect(&Fenster.TarifwaehlerRGrp, &TRadioGroup::Click, this, [this] {
            const TFahrschein& fahrschein = Stand.Fahrschein();
            Scheintext = QStringLiteral("%1, %2").arg(
                    fahrschein.GetBezeichnung(), Sprechbetrag(fahrschein.GetPreis()));
        });
        connect(&Fenster, &TFensterFrm::FalschgeldZurueckgewiesen, this, [this] {
            Ansage.Ansagen(Faelschungsname(Muenzart<TFalscherFuffziger>().Wert)
                    + QStringLiteral(" zurückgewiesen"));
        });
        connect(&Fenster, &TFensterFrm::FahrscheinAusgegeben, this,
                [this] { Ansage.Ansagen(QStringLiteral("Fahrschein ") + Scheintext); });
        connect(&Fenster, &TFensterFrm::WechselgeldAusgelegt, this, [this] {
            const QString muenzen = Muenzliste(Stand.Ausgabe());
            Ansage.Ansagen(muenzen.isEmpty() ? QStringLiteral("Kein Rückgeld")
                                             : QStringLiteral("Rückgeld: ") + muenzen);
        });
        connect(&Fenster, &TFensterFrm::MuenzenZurueckgegeben, this, [this] {
            const QString muenzen = Muenzliste(Stand.Ausgabe());
            Ansage.Ansagen(muenzen.isEmpty()
                            ? QStringLiteral("Abbruch, keine Münzen zurückgegeben")
                            : QStringLiteral("Abbruch, zurückgegeben: ") + muenzen);
        });
    }

protected:
    bool eventFilter(QObject* Objekt, QEvent* Ereignis) override
    {
        const auto art = Ereignis->type();
        if (Objekt == &Schale && art == QEvent::Paint)
            SchaleBeschreiben();
        else if (Objekt == &Schein && art == QEvent::Show)
            Beschreiben(Schein,
                    QStringLiteral("%1, %2").arg(
                            Bezeichnung.text().trimmed(), Preis.text().trimmed()));
        if ((art == QEvent::Show || art == QEvent::Hide) && Objekt->isWidgetType())
            SichtbarkeitMelden(*static_cast<QWidget*>(Objekt));
        return false;
    }

private:
    // Only the open flap shows the coins of the tray. The list is read without its cursor: a
    // lay-out that this paint interrupts relies on it.
    void SchaleBeschreiben()
    {
        const QString muenzen
                = Klappe.Color() == clBtnFace ? Muenzliste(Stand.Ausgabe()) : QString();
        Beschreiben(Schale, muenzen.isEmpty() ? QStringLiteral("Leer") : muenzen);
    }

    // The display tells the prompt, the end of service and, while a sale is open, the amount
    // still due; the amount of a sale that completes makes way for the ticket and the change.
    void AnzeigeAnsagen(const QString& Text)
    {
        if (Text == u" Bitte Tarif wählen " || Text == u" Ausser Betrieb ")
            Ansage.Ansagen(Text.trimmed());
        else if (Stand.TarifGewaehlt() && Stand.Restbetrag() > 0)
            Ansage.Ansagen(
                    QStringLiteral("Noch %1 zu zahlen").arg(Sprechbetrag(Stand.Restbetrag())));
    }

    const TFensterFrm& Fenster;
    const TVerkaufsstand& Stand;
    TPanel& Klappe;
    TImage& Schale;
    TPanel& Schein;
    TLabel& Bezeichnung;
    TLabel& Preis;
    TAnsage& Ansage;
    // The ticket of the last tariff chosen, as its labels show it.
    QString Scheintext;
};
} // namespace

void ZugangEinrichten(TFensterFrm& Fenster)
{
    for (const TFensterFrm::TMuenzknopf& knopf : Fenster.Muenzknoepfe)
        knopf.Knopf.setAccessibleName(Muenzname(knopf.Art));
    for (const TTeil& teil : Teile)
        teil.Von(Fenster).setAccessibleName(teil.Name.toString());
    Fenster.CancelSpBtn.setAccessibleDescription(
            QStringLiteral("Gibt die eingeworfenen Münzen zurück"));
    // The slot takes coins, not typing: it reads as a part of the front by its name alone, not
    // as a field or a label.
    RolleSetzen(Fenster.MuenzEinwurfEdt, QAccessible::Client);
    Fenster.MuenzEinwurfEdt.setAccessibleDescription(
            QStringLiteral("Schlitz für die Münzen, die die Münzknöpfe unten einwerfen"));

    for (std::size_t i = 0; i < Tarife.size(); ++i)
        if (QRadioButton* item = Fenster.TarifwaehlerRGrp.Item(int(i)))
            item->setAccessibleName(Tarifname(Tarife[i]));

    new TZugang(Fenster);
}

std::vector<TFrontteil> Frontteile()
{
    std::vector<TFrontteil> teile;
    for (const TMuenzart& art : Muenzarten)
        teile.push_back({Muenzname(art), {}, true});
    for (const TTeil& teil : Teile)
        teile.push_back({teil.Name.toString(), teil.Beschriftung.toString(), teil.Klick});
    // A tariff item is read with the selector it belongs to.
    for (const TTarif& tarif : Tarife)
        teile.push_back({Tarifwaehlername.toString() + QStringLiteral(": ") + Tarifname(tarif),
                Beschriftung(tarif), true});
    return teile;
}
