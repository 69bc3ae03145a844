// SPDX-License-Identifier: GPL-3.0-or-later
#include "uZugang.h"
#include "TColor.h"
#include "TImage.h"
#include "TLabel.h"
#include "TPanel.h"
#include "TRadioGroup.h"
#include "uFenster.h"
#include "uFschein.h"
#include "uMuenzarten.h"
#include "uMuenze.h"
#include "uMuenzer.h"
#include <QEvent>
#include <QRadioButton>
#include <array>

namespace {
// What a screen reader says for an amount: whole euros in euros, below one euro in cents.
QString Sprechbetrag(std::uint16_t Cent)
{
    const int euro = Cent / 100;
    const int cent = Cent % 100;
    if (euro == 0)
        return QStringLiteral("%1 Cent").arg(cent);
    if (cent == 0)
        return QStringLiteral("%1 Euro").arg(euro);
    return QStringLiteral("%1 Euro %2 Cent").arg(euro).arg(cent);
}

// The counterfeit's name, after the coin it imitates.
QString Faelschungsname(std::uint16_t Wert)
{
    return QStringLiteral("Falsches %1-Stück")
            .arg(Sprechbetrag(Wert).replace(QLatin1Char(' '), QLatin1Char('-')));
}

// The tariff items as they are spoken, by the selector's index; their prices are the table's.
constexpr std::array<QStringView, Tarife.size()> Tarifnamen
        = {u"Einfach", u"Hin und zurück", u"Tourist"};

// Qt reports every new description, also an unchanged one: only a change is set.
void Beschreiben(QWidget& Steuerelement, const QString& Text)
{
    if (Steuerelement.accessibleDescription() != Text)
        Steuerelement.setAccessibleDescription(Text);
}

// Keeps the descriptions of the tray and the ticket as a sighted user sees them: the tray's
// whenever its picture is painted anew, the ticket's whenever it appears.
class TZugang : public QObject
{
public:
    explicit TZugang(TFensterFrm& Fenster)
        : QObject(&Fenster)
        , Klappe(Fenster.AusgabeklappePnl)
        , Schale(Fenster.AusgabeImg)
        , Schein(Fenster.FscheinPnl)
        , Bezeichnung(Fenster.FSBezeichnungLbl)
        , Preis(Fenster.FSPreisLbl)
    {
        SchaleBeschreiben();
        Schale.installEventFilter(this);
        Schein.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* Objekt, QEvent* Ereignis) override
    {
        if (Objekt == &Schale && Ereignis->type() == QEvent::Paint)
            SchaleBeschreiben();
        else if (Objekt == &Schein && Ereignis->type() == QEvent::Show)
            Beschreiben(Schein,
                    QStringLiteral("%1, %2").arg(
                            Bezeichnung.text().trimmed(), Preis.text().trimmed()));
        return false;
    }

private:
    // Only the open flap shows the coins of the tray. The list is read without its cursor: a
    // lay-out that this paint interrupts relies on it.
    void SchaleBeschreiben()
    {
        QStringList muenzen;
        if (Klappe.Color() == clBtnFace)
            for (const TMuenze* muenze : MuenzenIn(Muenzer->Ausgabe))
                muenzen << Sprechbetrag(muenze->GetWert());
        Beschreiben(Schale,
                muenzen.isEmpty() ? QStringLiteral("Leer") : muenzen.join(QStringLiteral(", ")));
    }

    TPanel& Klappe;
    TImage& Schale;
    TPanel& Schein;
    TLabel& Bezeichnung;
    TLabel& Preis;
};
} // namespace

void ZugangEinrichten(TFensterFrm& Fenster)
{
    // A coin button is named after its coin; the counterfeit, of which the machine keeps no
    // prototype, after the coin it imitates.
    for (const TFensterFrm::TMuenzknopf& knopf : Fenster.Muenzknoepfe)
        knopf.Knopf.setAccessibleName(
                knopf.Art.Vorbild ? Sprechbetrag(knopf.Art.Wert) : Faelschungsname(knopf.Art.Wert));
    const std::pair<QWidget&, QString> namen[] = {
            {Fenster.CancelSpBtn, QStringLiteral("C – Abbrechen")},
            {Fenster.DisplayEdt, QStringLiteral("Anzeige")},
            {Fenster.MuenzEinwurfEdt, QStringLiteral("Münzeinwurf")},
            {Fenster.TarifwaehlerRGrp, QStringLiteral("Tarif")},
            {Fenster.AusgabeklappePnl, QStringLiteral("Ausgabeklappe")},
            {Fenster.AusgabeImg, QStringLiteral("Ausgabeschale")},
            {Fenster.FscheinPnl, QStringLiteral("Fahrschein")},
            {Fenster.BAnleitungMmo, QStringLiteral("Anleitung")},
    };
    for (const auto& [steuerelement, text] : namen)
        steuerelement.setAccessibleName(text);
    Fenster.CancelSpBtn.setAccessibleDescription(
            QStringLiteral("Gibt die eingeworfenen Münzen zurück"));

    for (std::size_t i = 0; i < Tarife.size(); ++i)
        if (QRadioButton* item = Fenster.TarifwaehlerRGrp.Item(int(i)))
            item->setAccessibleName(QStringLiteral("%1, %2").arg(
                    Tarifnamen[i].toString(), Sprechbetrag(Tarife[i].Preis)));

    new TZugang(Fenster);
}
