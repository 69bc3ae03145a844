// SPDX-License-Identifier: GPL-3.0-or-later
#include "uZugang.h"
#include "TAnsage.h"
#include "TColor.h"
#include "TImage.h"
#include "TPanel.h"
#include "TRadioGroup.h"
#include "Zugang.h"
#include "uFalscherFuffziger.h"
#include "uFenster.h"
#include "uFrontplan.h"
#include "uFschein.h"
#include "uGeldtext.h"
#include "uHilfe.h"
#include "uLaufzoom.h"
#include "uMuenzarten.h"
#include "uMuenze.h"
#include "uMuenzliste.h"
#include "uTastatur.h"
#include <QEvent>
#include <QShortcut>
#include <array>
#include <functional>
#include <utility>

namespace {
// The coins that lie in the tray, by their values.
QString Muenzliste(const TListe& Liste)
{
    QStringList muenzen;
    for (const TMuenze* muenze : MuenzenIn(Liste))
        muenzen << Sprechbetrag(muenze->GetWert());
    return muenzen.join(QStringLiteral(", "));
}

// Qt reports every new description, also an unchanged one: only a change is set.
void Beschreiben(QWidget& Steuerelement, const QString& Text)
{
    if (Steuerelement.accessibleDescription() != Text)
        Steuerelement.setAccessibleDescription(Text);
}

// A tariff with what is due for it, and what the machine keeps of the coins put in before it.
QString Tarifansage(const TTarif& Tarif, std::int32_t Behalten)
{
    QString text = Uebersetzen("Zugang", "%1, noch %2")
                           .arg(Tariftext(QString::fromUtf8(Tarif.Sprechname)),
                                   Sprechbetrag(Tarif.Preis));
    if (Behalten > 0)
        text += Uebersetzen("Zugang", ". Die %1 von vorher behält der Automat")
                        .arg(Sprechbetrag(Behalten));
    return text;
}

// The names and descriptions of the front's controls in the language spoken now.
void Benennen(TFensterFrm& Fenster)
{
    for (const TFrontzeile& zeile : Frontplan()) {
        QWidget* steuerelement = Steuerelement(Fenster, zeile);
        if (!zeile.Sprechname.isEmpty())
            steuerelement->setAccessibleName(zeile.Sprechname);
        if (!zeile.Beschreibung.isEmpty())
            steuerelement->setAccessibleDescription(zeile.Beschreibung);
    }
    VorlesenAls(Fenster.AusgabeImg, Uebersetzen("Zugang", "Rückgeld nehmen"));
    VorlesenAls(Fenster.FscheinPnl, Uebersetzen("Zugang", "Fahrschein nehmen"));
}

// Keeps what a screen reader reads of the front as a sighted user sees it: the display with
// what it shows, the tray's coins whenever its picture is painted anew, the ticket whenever it
// appears. And says first what each input did, whatever has the focus: the tariff with its price,
// each coin with the amount still due, the refused coin, the ticket, the change, what "C" hands
// back, what is taken, the prompt and the end of service.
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
        , Ansage(*new TAnsage(&NeuesFenster))
    {
        Ansage.setObjectName(QStringLiteral("Ansage"));
        SchaleBeschreiben();
        AnzeigeVorlesen();
        NeuesFenster.installEventFilter(this);
        Schale.installEventFilter(this);
        Schein.installEventFilter(this);
        for (QWidget* beschriftung : Schein.findChildren<QWidget*>())
            beschriftung->installEventFilter(this);
        connect(&Fenster.DisplayEdt, &QLineEdit::textChanged, this, &TZugang::AnzeigeAnsagen);
        connect(&Fenster, &TFensterFrm::TastaturbedienungGeaendert, this, &TZugang::Einfuehren);
        // The tariff is said before its check mark, which a screen reader would speak first.
        connect(&Fenster.TarifwaehlerRGrp, &TRadioGroup::Waehlt, this, [this](int Index) {
            Ansage.SofortAnsagen(Tarifansage(Tarife[std::size_t(Index)], Wert(Stand.Eingabe())));
            TarifAngesagt = true;
        });
        connect(&Fenster, &TFensterFrm::TarifUebernommen, this, &TZugang::TarifAnsagen);
        connect(&Fenster, &TFensterFrm::MuenzeEingeworfen, this, &TZugang::MuenzeAnsagen);
        connect(&Fenster, &TFensterFrm::FalschgeldZurueckgewiesen, this, [this] {
            Ansage.Ansagen(
                    Frontzeile(QLatin1String(Muenzart<TFalscherFuffziger>().Knopf.Name)).Sprechname
                    + Uebersetzen("Zugang", " zurückgewiesen"));
        });
        connect(&Fenster, &TFensterFrm::FahrscheinAusgegeben, this, [this] {
            if (!std::exchange(FahrscheinAngesagt, false))
                Ansage.Ansagen(Uebersetzen("Zugang", "Fahrschein ") + Scheintext());
        });
        connect(&Fenster, &TFensterFrm::WechselgeldAusgelegt, this, [this] {
            const QString muenzen = Muenzliste(Stand.Ausgabe());
            Ansage.Ansagen(muenzen.isEmpty() ? Uebersetzen("Zugang", "Kein Rückgeld")
                                             : Uebersetzen("Zugang", "Rückgeld: ") + muenzen);
        });
        connect(&Fenster, &TFensterFrm::MuenzenZurueckgegeben, this, [this] {
            const QString muenzen = Muenzliste(Stand.Ausgabe());
            Ansage.Ansagen(muenzen.isEmpty()
                            ? Uebersetzen("Zugang", "Abbruch, keine Münzen zurückgegeben")
                            : Uebersetzen("Zugang", "Abbruch, zurückgegeben: ") + muenzen);
        });
        connect(&Fenster, &TFensterFrm::RueckgeldGenommen, this,
                [this] { Ansage.Ansagen(Uebersetzen("Zugang", "Rückgeld genommen")); });
        connect(&Fenster, &TFensterFrm::FahrscheinGenommen, this,
                [this] { Ansage.Ansagen(Uebersetzen("Zugang", "Fahrschein genommen")); });
    }

    // Where the sale stands: the display, the coins in, the ticket and the tray.
    void StandAnsagen()
    {
        QStringList teile {Anzeigetext()};
        const QString eingeworfen = Muenzliste(Stand.Eingabe());
        teile << (eingeworfen.isEmpty() ? Uebersetzen("Zugang", "keine Münzen eingeworfen")
                                        : Uebersetzen("Zugang", "eingeworfen: ") + eingeworfen);
        if (Schein.isVisible())
            teile << Uebersetzen("Zugang", "Fahrschein ") + Scheintext()
                            + Uebersetzen("Zugang", " liegt bereit");
        const QString schale = Schaleninhalt();
        teile << (schale.isEmpty() ? Uebersetzen("Zugang", "Schale leer")
                                   : Uebersetzen("Zugang", "in der Schale: ") + schale);
        Ansage.Ansagen(teile.join(QStringLiteral("; ")));
    }

protected:
    bool eventFilter(QObject* Objekt, QEvent* Ereignis) override
    {
        const auto art = Ereignis->type();
        if (Objekt == &Fenster && art == QEvent::WindowActivate)
            Einfuehren();
        else if (Objekt == &Fenster && art == QEvent::LanguageChange)
            Umbenennen();
        else if (Objekt == &Schale && art == QEvent::Paint)
            SchaleBeschreiben();
        else if (Objekt == &Schein && art == QEvent::Show)
            Beschreiben(Schein, Scheintext());
        if ((art == QEvent::Show || art == QEvent::Hide) && Objekt != &Fenster
                && Objekt->isWidgetType())
            SichtbarkeitMelden(*static_cast<QWidget*>(Objekt));
        return false;
    }

private:
    // A new language: the names at once, what tells the sale once the front shows it anew.
    void Umbenennen()
    {
        Benennen(Fenster);
        QMetaObject::invokeMethod(
                this,
                [this] {
                    AnzeigeVorlesen();
                    SchaleBeschreiben();
                    if (Schein.isVisible())
                        Beschreiben(Schein, Scheintext());
                },
                Qt::QueuedConnection);
    }

    // Only the open flap shows the coins of the tray. The list is read without its cursor: a
    // lay-out that a paint interrupts relies on it.
    QString Schaleninhalt() const
    {
        return Klappe.Color() == clBtnFace ? Muenzliste(Stand.Ausgabe()) : QString();
    }

    void SchaleBeschreiben()
    {
        const QString muenzen = Schaleninhalt();
        Beschreiben(Schale, muenzen.isEmpty() ? Uebersetzen("Zugang", "Leer") : muenzen);
    }

    // The ticket of the last tariff chosen, its price as a person says it.
    QString Scheintext() const
    {
        const TFahrschein& fahrschein = Stand.Fahrschein();
        return QStringLiteral("%1, %2").arg(
                Tariftext(fahrschein.GetBezeichnung()), Sprechbetrag(fahrschein.GetPreis()));
    }

    // What the display shows, in words: the prompt, the end of service, or what is due.
    QString Anzeigetext() const
    {
        const QString text = Fenster.DisplayEdt.text();
        if (!Stand.TarifGewaehlt() || text == Fronttext(AusserBetriebAnzeige))
            return text.trimmed();
        return Stand.Restbetrag() > 0
                ? Uebersetzen("Zugang", "noch %1 zu zahlen").arg(Sprechbetrag(Stand.Restbetrag()))
                : Uebersetzen("Zugang", "bezahlt");
    }

    void AnzeigeVorlesen()
    {
        VorlesenAls(Fenster.DisplayEdt, Uebersetzen("Zugang", "Anzeige: ") + Anzeigetext());
    }

    // The display reads as what it shows; of its changes the prompt and the end of service are
    // told, the amounts by the inputs that change them.
    void AnzeigeAnsagen(const QString& Text)
    {
        AnzeigeVorlesen();
        if (Text == Fronttext(Aufforderungsanzeige) || Text == Fronttext(AusserBetriebAnzeige))
            Ansage.Ansagen(Text.trimmed());
    }

    // What a coin did: what is still due, that there is no tariff to pay yet, or, for the coin
    // that pays, the ticket it buys, as soon as it is in and before the ticket slides out.
    void MuenzeAnsagen(const TMuenzart& Art)
    {
        const QString muenze = Sprechbetrag(Art.Wert) + Uebersetzen("Zugang", " eingeworfen");
        // The coin is counted once the handler goes on: what is due follows from what is in.
        const std::int32_t rest = Stand.Fahrschein().GetPreis() - Wert(Stand.Eingabe());
        if (!Stand.TarifGewaehlt()) {
            Ansage.Ansagen(
                    muenze + Uebersetzen("Zugang", " – bitte zuerst Tarif wählen, C gibt zurück"));
        } else if (rest > 0) {
            Ansage.Ansagen(muenze + Uebersetzen("Zugang", ", noch ") + Sprechbetrag(rest));
        } else {
            Ansage.Ansagen(Uebersetzen("Zugang", "Fahrschein ") + Scheintext());
            FahrscheinAngesagt = true;
        }
    }

    // A tariff chosen other than by a click of its item is said once the front has taken it.
    void TarifAnsagen(std::int32_t Behalten)
    {
        if (!std::exchange(TarifAngesagt, false))
            Ansage.Ansagen(Tarifansage(
                    Tarife[std::size_t(Fenster.TarifwaehlerRGrp.ItemIndex())], Behalten));
    }

    // Once keyboard operation is on and the front has the focus, it says how it is worked.
    void Einfuehren()
    {
        if (Eingefuehrt || !Fenster.Tastaturbedienung() || !Fenster.isActiveWindow())
            return;
        Eingefuehrt = true;
        Ansage.Ansagen(Uebersetzen("Zugang", "Tab wählt, Leertaste drückt, F1 Hilfe"));
    }

    TFensterFrm& Fenster;
    const TVerkaufsstand& Stand;
    TPanel& Klappe;
    TImage& Schale;
    TPanel& Schein;
    TAnsage& Ansage;
    bool Eingefuehrt = false;
    bool TarifAngesagt = false;
    bool FahrscheinAngesagt = false;
};
} // namespace

void ZugangEinrichten(TFensterFrm& Fenster)
{
    // The slot takes coins, not typing: it reads as a part of the front by its name alone, not
    // as a field or a label.
    RolleSetzen(Fenster.MuenzEinwurfEdt, QAccessible::Client);
    // The display reads as one line with what it shows; the tray and the ticket are there to
    // be taken.
    RolleSetzen(Fenster.DisplayEdt, QAccessible::Client);
    RolleSetzen(Fenster.AusgabeImg, QAccessible::Button);
    RolleSetzen(Fenster.FscheinPnl, QAccessible::Button);
    Benennen(Fenster);
    auto* zugang = new TZugang(Fenster);
    TastaturbedienungEinrichten(Fenster);
    // The help and where the sale stands, under keyboard operation.
    const std::array<std::pair<Qt::Key, std::function<void()>>, 2> tasten {{
            {Qt::Key_F1,
                    [&Fenster] {
                        std::vector<TTastenhilfe> hilfe = Fronttasten();
                        std::ranges::copy(TLaufzoom::Tasten(), std::back_inserter(hilfe));
                        HilfeZeigen(Fenster, hilfe);
                    }},
            {Qt::Key_F2, [zugang] { zugang->StandAnsagen(); }},
    }};
    for (const auto& [taste, wirkung] : tasten) {
        auto* kurz = new QShortcut(QKeySequence(taste), &Fenster);
        kurz->setContext(Qt::WindowShortcut);
        kurz->setEnabled(Fenster.Tastaturbedienung());
        QObject::connect(kurz, &QShortcut::activated, &Fenster, wirkung);
        QObject::connect(
                &Fenster, &TFensterFrm::TastaturbedienungGeaendert, kurz, &QShortcut::setEnabled);
    }
}
