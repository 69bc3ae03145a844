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
#include "uFrontplan.h"
#include "uFschein.h"
#include "uGeldtext.h"
#include "uMuenzarten.h"
#include "uMuenze.h"
#include "uMuenzliste.h"
#include "uTastatur.h"
#include <QEvent>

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
            Ansage.Ansagen(
                    Frontzeile(QLatin1String(Muenzart<TFalscherFuffziger>().Knopf.Name)).Sprechname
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
        if (Text == Aufforderungsanzeige || Text == AusserBetriebAnzeige)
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
    // The slot takes coins, not typing: it reads as a part of the front by its name alone, not
    // as a field or a label.
    RolleSetzen(Fenster.MuenzEinwurfEdt, QAccessible::Client);
    for (const TFrontzeile& zeile : Frontplan()) {
        QWidget* steuerelement = Steuerelement(Fenster, zeile);
        if (!zeile.Sprechname.isEmpty())
            steuerelement->setAccessibleName(zeile.Sprechname);
        if (!zeile.Beschreibung.isEmpty())
            steuerelement->setAccessibleDescription(zeile.Beschreibung);
    }
    new TZugang(Fenster);
    TastaturbedienungEinrichten(Fenster);
}
