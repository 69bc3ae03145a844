#include "uZugang.h"
#include "Exception.h"
#include "TColor.h"
#include "TImage.h"
#include "TLabel.h"
#include "TPanel.h"
#include "TRadioGroup.h"
#include "uFenster.h"
#include "uFschein.h"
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
QString Faelschungsname(const TMuenze& Vorbild)
{
    return QStringLiteral("Falsches %1-Stück")
            .arg(Sprechbetrag(Vorbild.GetWert()).replace(QLatin1Char(' '), QLatin1Char('-')));
}

// The tariff items as they are spoken, by the selector's index; their prices are the table's.
constexpr std::array<QStringView, Tarife.size()> Tarifnamen
        = {u"Einfach", u"Hin und zurück", u"Tourist"};

// The front's controls are found by their names, whatever way the window holds them.
template<typename Art>
Art& Steuerelement(const QWidget& Fenster, const char* Name)
{
    auto* steuerelement = Fenster.findChild<Art*>(QLatin1String(Name));
    if (!steuerelement)
        throw Exception(QStringLiteral("Das Steuerelement %1 fehlt.").arg(QLatin1String(Name)));
    return *steuerelement;
}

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
        , Klappe(Steuerelement<TPanel>(Fenster, "AusgabeklappePnl"))
        , Schale(Steuerelement<TImage>(Fenster, "AusgabeImg"))
        , Schein(Steuerelement<TPanel>(Fenster, "FscheinPnl"))
        , Bezeichnung(Steuerelement<TLabel>(Fenster, "FSBezeichnungLbl"))
        , Preis(Steuerelement<TLabel>(Fenster, "FSPreisLbl"))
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
    // Only the open flap shows the coins of the tray. They are read from a copy of the list:
    // a lay-out that this paint interrupts relies on the cursor of the list itself.
    void SchaleBeschreiben()
    {
        QStringList muenzen;
        if (Klappe.Color() == clBtnFace) {
            TListe ausgabe = Muenzer->Ausgabe;
            ausgabe.ZumAnfang();
            for (int i = 0; i < ausgabe.GetAnzahl(); ++i, ausgabe.Weiter())
                if (const auto muenze = std::dynamic_pointer_cast<TMuenze>(ausgabe.GetElement()))
                    muenzen << Sprechbetrag(muenze->GetWert());
        }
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
    const std::pair<const char*, QString> namen[] = {
            {"FuenferBtn", Sprechbetrag(Fuenfer->GetWert())},
            {"ZehnerBtn", Sprechbetrag(Zehner->GetWert())},
            {"ZwanzigerBtn", Sprechbetrag(Zwanziger->GetWert())},
            {"FuenfzigerBtn", Sprechbetrag(Fuenfziger->GetWert())},
            {"EinEuBtn", Sprechbetrag(EinEuro->GetWert())},
            {"ZweiEuBtn", Sprechbetrag(ZweiEuro->GetWert())},
            {"FFuffzigBtn", Faelschungsname(*Fuenfziger)},
            {"CancelSpBtn", QStringLiteral("C – Abbrechen")},
            {"DisplayEdt", QStringLiteral("Anzeige")},
            {"MuenzEinwurfEdt", QStringLiteral("Münzeinwurf")},
            {"TarifwaehlerRGrp", QStringLiteral("Tarif")},
            {"AusgabeklappePnl", QStringLiteral("Ausgabeklappe")},
            {"AusgabeImg", QStringLiteral("Ausgabeschale")},
            {"FscheinPnl", QStringLiteral("Fahrschein")},
            {"BAnleitungMmo", QStringLiteral("Anleitung")},
    };
    for (const auto& [name, text] : namen)
        Steuerelement<QWidget>(Fenster, name).setAccessibleName(text);
    Steuerelement<QWidget>(Fenster, "CancelSpBtn")
            .setAccessibleDescription(QStringLiteral("Gibt die eingeworfenen Münzen zurück"));

    const auto& tarifwaehler = Steuerelement<TRadioGroup>(Fenster, "TarifwaehlerRGrp");
    for (std::size_t i = 0; i < Tarife.size(); ++i)
        if (QRadioButton* item = tarifwaehler.Item(int(i)))
            item->setAccessibleName(QStringLiteral("%1, %2").arg(
                    Tarifnamen[i].toString(), Sprechbetrag(Tarife[i].Preis)));

    new TZugang(Fenster);
}
