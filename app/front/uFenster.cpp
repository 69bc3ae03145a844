// SPDX-License-Identifier: GPL-3.0-or-later
#include "uFenster.h"
#include "Exception.h"
#include "Geprueft.h"
#include "Schriften.h"
#include "TApplication.h"
#include "TColor.h"
#include "uAusserBetrieb.h"
#include "uEinEuro.h"
#include "uFalscherFuffziger.h"
#include "uFschein.h"
#include "uFuenfer.h"
#include "uFuenfziger.h"
#include "uGeldtext.h"
#include "uGrafik.h"
#include "uMuenzarten.h"
#include "uMuenzer.h"
#include "uProtokoll.h"
#include "uTastatur.h"
#include "uZehner.h"
#include "uZeit.h"
#include "uZugang.h"
#include "uZwanziger.h"
#include "uZweiEuro.h"
#include <QCloseEvent>
#include <QScreen>
#include <algorithm>
#include <map>
#include <optional>
#include <vector>

namespace {
const QString Credit = QStringLiteral("Ein Fahrscheinautomat zum Anschauen und Lernen");

const QStringList Anleitung = {
        QStringLiteral("      F A H R S C H E I N E"),
        QString(),
        QStringLiteral("1. Jede Person soll ein Billet"),
        QStringLiteral("    haben"),
        QStringLiteral("2. Kinder, Hühner, Hunde"),
        QStringLiteral("    und Beamte brauchen"),
        QStringLiteral("    kein Billet"),
        QStringLiteral("3. Sonntags braucht "),
        QStringLiteral("    niemand ein Billet"),
        QString(),
        QStringLiteral("Ministerium "),
        QStringLiteral("für Aufstellung, Betrieb und "),
        QStringLiteral("Wartung von öffentlichen "),
        QStringLiteral("Quendrixen"),
};

// A control that the window owns from its creation on; the layout gives it its parent.
template<typename Steuerelement>
Steuerelement& Kind(QWidget* Fenster)
{
    return *new Steuerelement(Fenster);
}

// One control of the layout: its parent, its place counted from the parent's client area, its
// font and its colours where it has its own.
struct TSteuerelement
{
    QWidget& Element;
    const char* Name;
    QWidget& Eltern;
    QRect Ort;
    std::optional<QFont> Schrift;
    std::optional<TColor> Schriftfarbe;
    std::optional<TColor> Grundfarbe;
};

void Schriftfarbe(QWidget& Steuerelement, TColor Farbe)
{
    QPalette palette = Steuerelement.palette();
    for (QPalette::ColorRole rolle : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(rolle, AlsQColor(Farbe));
    Steuerelement.setPalette(palette);
}

void Hintergrundfarbe(QWidget& Steuerelement, QPalette::ColorRole Rolle, TColor Farbe)
{
    QPalette palette = Steuerelement.palette();
    palette.setColor(Rolle, AlsQColor(Farbe));
    Steuerelement.setPalette(palette);
}

// A panel paints its own face, an edit its base, any other control its window colour.
void Grundfarbe(QWidget& Steuerelement, TColor Farbe)
{
    if (auto* panel = qobject_cast<TPanel*>(&Steuerelement))
        panel->SetColor(Farbe);
    else
        Hintergrundfarbe(Steuerelement,
                qobject_cast<QLineEdit*>(&Steuerelement) ? QPalette::Base : QPalette::Window,
                Farbe);
}

// Puts a control into its parent at its place and above the controls placed before it, so that
// they overlap in the layout's order of creation.
void Platzieren(const TSteuerelement& Steuerelement)
{
    QWidget& element = Steuerelement.Element;
    element.setObjectName(QLatin1String(Steuerelement.Name));
    if (element.parentWidget() != &Steuerelement.Eltern)
        element.setParent(&Steuerelement.Eltern);
    element.raise();
    QPoint ursprung;
    if (const auto* panel = qobject_cast<const TPanel*>(&Steuerelement.Eltern))
        ursprung = panel->Klientenursprung();
    element.setGeometry(Steuerelement.Ort.translated(ursprung));
    if (Steuerelement.Schrift)
        element.setFont(*Steuerelement.Schrift);
    if (Steuerelement.Schriftfarbe)
        Schriftfarbe(element, *Steuerelement.Schriftfarbe);
    if (Steuerelement.Grundfarbe)
        Grundfarbe(element, *Steuerelement.Grundfarbe);
}

// Paints the whole bound picture in one colour.
void BlattFaerben(TZeichenblatt& Blatt, TColor Farbe)
{
    Blatt.SetFuellfarbe(Farbe);
    Blatt.SetLinienfarbe(Farbe);
    Blatt.Zeichnen();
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

// A button for each kind of coin, created in the front's order, listed from left to right.
std::vector<TFensterFrm::TMuenzknopf> MuenzknoepfeAnlegen(TFensterFrm& Fenster)
{
    std::map<const TMuenzart*, TSpeedButton*> knoepfe;
    for (const TMuenzart* art : ArtenNach(Anlagefolge))
        knoepfe[art] = &Kind<TSpeedButton>(&Fenster);
    std::vector<TFensterFrm::TMuenzknopf> reihe;
    for (const TMuenzart* art : ArtenNach(VonLinks))
        reihe.push_back({*knoepfe[art], *art});
    return reihe;
}

TSpeedButton& KnopfFuer(const std::vector<TFensterFrm::TMuenzknopf>& Knoepfe, const TMuenzart& Art)
{
    for (const TFensterFrm::TMuenzknopf& knopf : Knoepfe)
        if (&knopf.Art == &Art)
            return knopf.Knopf;
    throw Exception(QStringLiteral("Für die Münzart %1 gibt es keinen Knopf.")
                            .arg(QLatin1String(Art.Klasse)));
}

// The controls in the layout's order of creation, which is also the order in which they
// overlap. The coin buttons take the window's font.
std::vector<TSteuerelement> Layout(TFensterFrm& Fenster)
{
    const QString sansSerif = QStringLiteral("MS Sans Serif");
    const QString arial = QStringLiteral("Arial");
    std::vector<TSteuerelement> layout;
    const auto anfuegen = [&layout](std::initializer_list<TSteuerelement> Reihe) {
        for (const TSteuerelement& steuerelement : Reihe)
            layout.push_back(steuerelement);
    };
    anfuegen({
            {Fenster.EinwurfImg, "EinwurfImg", Fenster, {208, 88, 81, 81}, {}, {}, {}},
            {Fenster.CancelSpBtn, "CancelSpBtn", Fenster, {272, 192, 41, 33},
                    Schrift(sansSerif, 32), clRed, {}},
            {Fenster.Splitter1, "Splitter1", Fenster, {0, 408, 577, 1}, {}, {}, clNavy},
    });
    for (const TMuenzart* art : ArtenNach(Anlagefolge))
        layout.push_back({KnopfFuer(Fenster.Muenzknoepfe, *art), art->Knopf.Name, Fenster,
                art->Knopf.Ort, {}, {}, {}});
    anfuegen({
            {Fenster.AusgabeklappePnl, "AusgabeklappePnl", Fenster, {8, 256, 561, 137},
                    Schrift(sansSerif, 13), clYellow, clMedGray},
            {Fenster.AusgabeImg, "AusgabeImg", Fenster.AusgabeklappePnl, {16, 8, 393, 121}, {}, {},
                    {}},
            {Fenster.FscheinPnl, "FscheinPnl", Fenster.AusgabeklappePnl, {416, 8, 137, 121},
                    Schrift(sansSerif, 16), clBlack, clCream},
            {Fenster.FSTitelLbl, "FSTitelLbl", Fenster.FscheinPnl, {24, 8, 90, 20},
                    Schrift(sansSerif, 16, true), {}, {}},
            {Fenster.FSBezeichnungLbl, "FSBezeichnungLbl", Fenster.FscheinPnl, {27, 42, 86, 19},
                    Schrift(arial, 16, true), {}, {}},
            {Fenster.FSPreisLbl, "FSPreisLbl", Fenster.FscheinPnl, {48, 80, 64, 16},
                    Schrift(arial, 13), {}, {}},
            {Fenster.MuenzEinwurfEdt, "MuenzEinwurfEdt", Fenster, {285, 88, 12, 81},
                    Schrift(sansSerif, 11), clBlack, clBackground},
            {Fenster.DisplayPnl, "DisplayPnl", Fenster, {336, 16, 225, 49}, {}, {}, {}},
            {Fenster.DisplayEdt, "DisplayEdt", Fenster.DisplayPnl, {10, 7, 200, 32},
                    Schrift(sansSerif, 19), clLime, clBlack},
            {Fenster.TarifwaehlerRGrp, "TarifwaehlerRGrp", Fenster, {352, 80, 193, 97},
                    Schrift(sansSerif, 15, true), clBlack, {}},
            {Fenster.BAnleitungMmo, "BAnleitungMmo", Fenster, {8, 16, 185, 217},
                    Schrift(arial, 11, true), clBlack, {}},
    });
    return layout;
}

// The controls as keyboard operation knows them.
TTastaturfront Tastaturfront(TFensterFrm& Fenster)
{
    TTastaturfront front {Fenster, Fenster.BAnleitungMmo, Fenster.DisplayEdt,
            Fenster.TarifwaehlerRGrp, Fenster.MuenzEinwurfEdt, Fenster.CancelSpBtn,
            Fenster.AusgabeImg, Fenster.FscheinPnl, {}};
    for (const TFensterFrm::TMuenzknopf& knopf : Fenster.Muenzknoepfe)
        front.Muenzknoepfe.push_back(&knopf.Knopf);
    return front;
}

// What the layout sets beyond place, font and colours; captions size labels in their font.
void Beschriften(TFensterFrm& Fenster)
{
    Fenster.CancelSpBtn.setText(QStringLiteral("C"));
    Fenster.AusgabeklappePnl.SetBevelInner(TBevelCut::bvLowered);
    Fenster.AusgabeklappePnl.SetBevelWidth(3);
    Fenster.AusgabeklappePnl.SetCaption(QStringLiteral("AusgabeklappePnl"));
    Fenster.FscheinPnl.SetBevelWidth(2);
    Fenster.FSTitelLbl.SetCaption(QStringLiteral("Fahrschein"));
    Fenster.FSBezeichnungLbl.setAlignment(Qt::AlignCenter);
    Fenster.FSBezeichnungLbl.SetCaption(QStringLiteral("BezeichLbl"));
    Fenster.FSPreisLbl.SetCaption(QStringLiteral("FSPreisLbl"));
    Fenster.MuenzEinwurfEdt.setMaxLength(1);
    Fenster.DisplayPnl.SetBevelInner(TBevelCut::bvRaised);
    Fenster.DisplayPnl.SetCaption(QStringLiteral("DisplayPnl"));
    Fenster.DisplayEdt.setReadOnly(true);
    Fenster.DisplayEdt.setText(QStringLiteral("Ausser Betrieb"));
    QStringList tarife;
    for (const TTarif& tarif : Tarife)
        tarife.append(Beschriftung(tarif));
    Fenster.TarifwaehlerRGrp.SetItems(tarife);
    Fenster.BAnleitungMmo.SetLines(Anleitung);
}
} // namespace

// The face of the sale as the window holds it.
class TFensterFrm::TStand : public TVerkaufsstand
{
public:
    explicit TStand(const TFensterFrm& NeuesFenster)
        : Fenster(NeuesFenster)
    {
    }

    std::int32_t Restbetrag() const override { return Fenster.Muenzer->GetRestbetrag(); }
    const TListe& Eingabe() const override { return Fenster.Muenzer->Eingabe; }
    const TListe& Ausgabe() const override { return Fenster.Muenzer->Ausgabe; }
    const TFahrschein& Fahrschein() const override { return *Fenster.Fahrschein; }
    bool TarifGewaehlt() const override { return Fenster.TarifGewaehlt; }

private:
    const TFensterFrm& Fenster;
};

TFensterFrm::TFensterFrm()
    : AusgabeklappePnl(Kind<TPanel>(this))
    , MuenzEinwurfEdt(Kind<QLineEdit>(this))
    , AusgabeImg(Kind<TImage>(this))
    , EinwurfImg(Kind<TImage>(this))
    , CancelSpBtn(Kind<TSpeedButton>(this))
    , DisplayPnl(Kind<TPanel>(this))
    , DisplayEdt(Kind<QLineEdit>(this))
    , TarifwaehlerRGrp(Kind<TRadioGroup>(this))
    , FscheinPnl(Kind<TPanel>(this))
    , FSTitelLbl(Kind<TLabel>(this))
    , FSBezeichnungLbl(Kind<TLabel>(this))
    , FSPreisLbl(Kind<TLabel>(this))
    , BAnleitungMmo(Kind<TMemo>(this))
    , Splitter1(Kind<TSplitter>(this))
    , Muenzknoepfe(MuenzknoepfeAnlegen(*this))
    , ZehnerBtn(KnopfFuer(Muenzknoepfe, Muenzart<TZehner>()))
    , EinEuBtn(KnopfFuer(Muenzknoepfe, Muenzart<TEinEuro>()))
    , ZwanzigerBtn(KnopfFuer(Muenzknoepfe, Muenzart<TZwanziger>()))
    , FuenfzigerBtn(KnopfFuer(Muenzknoepfe, Muenzart<TFuenfziger>()))
    , ZweiEuBtn(KnopfFuer(Muenzknoepfe, Muenzart<TZweiEuro>()))
    , FuenferBtn(KnopfFuer(Muenzknoepfe, Muenzart<TFuenfer>()))
    , FFuffzigBtn(KnopfFuer(Muenzknoepfe, Muenzart<TFalscherFuffziger>()))
    , Stand(std::make_unique<TStand>(*this))
{
    Aufbauen();
    FormCreate();
    ZugangEinrichten(*this);
}

// Here the parts of the sale are known whole, which releasing them needs.
TFensterFrm::~TFensterFrm() = default;

const TVerkaufsstand& TFensterFrm::Verkaufsstand() const
{
    return *Stand;
}

void TFensterFrm::Aufbauen()
{
    setObjectName(QStringLiteral("FensterFrm"));
    setWindowTitle(QStringLiteral("Quendrix - V. 4.1") + QString(89, QLatin1Char(' ')) + Credit);
    resize(578, 470);
    if (const QScreen* bildschirm = screen())
        move(bildschirm->availableGeometry().center() - rect().center());
    Hintergrundfarbe(*this, QPalette::Window, clBtnFace);
    setFont(Schrift(QStringLiteral("MS Sans Serif"), 19));
    Schriftfarbe(*this, clYellow);

    // The display's border makes the client area smaller in which its edit is placed.
    DisplayPnl.SetBorderStyle(TBorderStyle::bsSingle);
    for (const TSteuerelement& steuerelement : Layout(*this))
        Platzieren(steuerelement);

    Beschriften(*this);
    MuenzknoepfeAufbauen();

    setTabOrder(&TarifwaehlerRGrp, &MuenzEinwurfEdt);
    setTabOrder(&MuenzEinwurfEdt, &DisplayEdt);
    setTabOrder(&DisplayEdt, &BAnleitungMmo);
    TarifwaehlerRGrp.setFocus();

    connect(&AusgabeImg, &TImage::Click, this,
            [this] { Bedienen(AusgabeImg, [this] { AusgabeImgClick(); }); });
    connect(&FscheinPnl, &TPanel::Click, this,
            [this] { Bedienen(FscheinPnl, [this] { FscheinPnlClick(); }); });
    // The tariff that was chosen took the click.
    connect(&TarifwaehlerRGrp, &TRadioGroup::Click, this, [this] {
        Bedienen(*TarifwaehlerRGrp.Item(TarifwaehlerRGrp.ItemIndex()),
                [this] { TarifwaehlerRGrpClick(); });
    });
    connect(&CancelSpBtn, &QAbstractButton::clicked, this,
            [this] { Bedienen(CancelSpBtn, [this] { CancelSpBtnClick(); }); });
}

void TFensterFrm::MuenzknoepfeAufbauen()
{
    for (const TMuenzknopf& knopf : Muenzknoepfe) {
        knopf.Knopf.SetFlat(true);
        knopf.Knopf.SetGlyph(
                QImage(QStringLiteral(":/glyphen/%1.png").arg(QLatin1String(knopf.Art.Bildname))));
        // The button's kind is bound here once, so that a click looks nothing up.
        connect(&knopf.Knopf, &QAbstractButton::clicked, this, [this, &knopf] {
            Bedienen(knopf.Knopf, [this, &art = knopf.Art] { MuenzknopfKlick(art); });
        });
    }
}

void TFensterFrm::FormCreate()
{
    const TProtokollschritt schritt(__func__);
    Ausgabeblatt = std::make_unique<TZeichenblatt>();
    Muenzer = std::make_unique<TMuenzer>();
    Fahrschein = std::make_unique<TFahrschein>();
    KlappeSchliessen();
    AusgabeImg.setEnabled(false);
    FscheinPnl.setVisible(false);
    CancelSpBtn.setEnabled(false);
    TarifGewaehlt = false;
    Grundstellung();
}

void TFensterFrm::Grundstellung()
{
    MuenzEinwurfEdt.clear();
    // Qt would hand the focus of the disabled slot on to the display, which then shows a
    // focus frame that the user did not move there: it falls back to the window itself. With
    // the keyboard it goes on to the next control that works, as Qt hands it on.
    if (focusWidget() == &MuenzEinwurfEdt && !Tastatur)
        setFocus();
    MuenzEinwurfEdt.setEnabled(false);
    TarifwaehlerRGrp.SetItemIndex(-1);
    TarifwaehlerRGrp.setEnabled(true);
    TarifGewaehlt = false;
    DisplayEdt.setText(QStringLiteral(" Bitte Tarif wählen "));
    Fahrschein->SetDaten(QString(), 0);
}

void TFensterFrm::EinwurfLeeren()
{
    TarifwaehlerRGrp.setEnabled(true);
    AusgabeImg.setEnabled(true);
    Ausgabeblatt->Zuordnen(EinwurfImg);
    Ausgabeblatt->SetLinienfarbe(clBtnFace);
    Ausgabeblatt->SetFuellfarbe(clBtnFace);
    Ausgabeblatt->Zeichnen();
}

void TFensterFrm::KlappeSchliessen()
{
    AusgabeklappePnl.SetColor(clMedGray);
    Ausgabeblatt->Zuordnen(AusgabeImg);
    BlattFaerben(*Ausgabeblatt, clMedGray);
}

void TFensterFrm::KlappeOeffnen()
{
    Ausgabeblatt->Zuordnen(AusgabeImg);
    AusgabeklappePnl.SetColor(clBtnFace);
    BlattFaerben(*Ausgabeblatt, clBtnFace);
}

// Paints whichever picture the sheet is bound to, without binding it anew.
void TFensterFrm::KlappeAbdunkeln()
{
    AusgabeklappePnl.SetColor(clMedGray);
    BlattFaerben(*Ausgabeblatt, clMedGray);
}

// The ticket slides down out of the flap's upper edge; each step shows it before it moves, so
// it first stands for one delay where it was.
void TFensterFrm::FahrscheinAusgeben()
{
    const TProtokollschritt schritt(__func__);
    for (int oben = -86; oben <= 12; ++oben) {
        FscheinPnl.show();
        Zeit.Warten(1);
        FscheinPnl.move(FscheinPnl.x(), oben);
    }
    emit FahrscheinAusgegeben();
}

void TFensterFrm::FahrscheinVerbergen()
{
    FscheinPnl.setVisible(false);
}

void TFensterFrm::MuenzeEinwerfen(const std::shared_ptr<TMuenze>& Muenze, std::int32_t Einwurfhoehe)
{
    Muenze->Verschieben(0, Einwurfhoehe);
    EinwurfLeeren();
    Muenze->Rollen(Einrollweite, 0);
    Muenze->Loeschen();
    if (Muenzer->Pruefen(*Muenze)) {
        Muenzer->Annehmen(Muenze);
    } else if (IstEin<TFalscherFuffziger>(Muenze)) {
        KlappeSchliessen();
        KlappeOeffnen();
        Muenzer->Zurueckweisen(*Muenze);
        emit FalschgeldZurueckgewiesen();
    }
}

void TFensterFrm::Abrechnen()
{
    CancelSpBtn.setEnabled(true);
    if (!TarifGewaehlt) {
        AusgabeklappePnl.SetKlickbar(false);
        return;
    }
    Muenzer->SetRestbetrag(Subtrahieren(Fahrschein->GetPreis(), Muenzer->Summe()));
    DisplayEdt.setText(Anzeigetext(Muenzer->GetRestbetrag()));
    if (Muenzer->GetRestbetrag() > 0)
        return;
    // The price is reached: the display keeps the amount until the front is idle again.
    CancelSpBtn.setEnabled(false);
    KlappeSchliessen();
    KlappeOeffnen();
    FahrscheinAusgeben();
    Muenzer->Wechseln();
    Muenzer->Auslegen();
    emit WechselgeldAusgelegt();
    Muenzer->EingabeLeeren();
    Grundstellung();
}

void TFensterFrm::TarifwaehlerRGrpClick()
{
    const TProtokollschritt schritt(__func__);
    Muenzer->EingabeLeeren();
    Muenzer->AusgabeLeeren();
    FahrscheinVerbergen();
    KlappeSchliessen();
    MuenzEinwurfEdt.clear();
    TarifUebernehmen(*Fahrschein, TarifwaehlerRGrp.ItemIndex());
    TarifGewaehlt = true;
    Muenzer->SetRestbetrag(Fahrschein->GetPreis());
    FSBezeichnungLbl.SetCaption(Fahrschein->GetBezeichnung());
    FSPreisLbl.SetCaption(Preistext(Fahrschein->GetPreis()));
    DisplayEdt.setText(Anzeigetext(Fahrschein->GetPreis()));
    MuenzEinwurfEdt.setEnabled(true);
    MuenzEinwurfEdt.setFocus();
    AusgabeklappePnl.SetColor(clMedGray);
}

void TFensterFrm::CancelSpBtnClick()
{
    const TProtokollschritt schritt(__func__);
    KlappeSchliessen();
    KlappeOeffnen();
    Muenzer->Abbrechen();
    emit MuenzenZurueckgegeben();
    Grundstellung();
    AusgabeklappePnl.SetKlickbar(true);
}

void TFensterFrm::AusgabeImgClick()
{
    const TProtokollschritt schritt(__func__);
    Muenzer->AusgabeLeeren();
    KlappeSchliessen();
    Grundstellung();
    CancelSpBtn.setEnabled(false);
}

void TFensterFrm::FscheinPnlClick()
{
    const TProtokollschritt schritt(__func__);
    FahrscheinVerbergen();
}

void TFensterFrm::MuenzknopfKlick(const TMuenzart& Art)
{
    const TProtokollschritt schritt(Art.Knopf.Klick);
    MuenzeEinwerfen(Art.Neu(), Art.Knopf.Einwurfhoehe);
    if (IstFalschgeld(Art))
        FalschgeldAbweisen();
    else
        Abrechnen();
}

// The counterfeit is never counted: after its fall the flap closes over the tray again and the
// slot becomes the drawing target.
void TFensterFrm::FalschgeldAbweisen()
{
    KlappeAbdunkeln();
    EinwurfLeeren();
}

// The focus stands on the window itself where the disabled slot gave it back: from there Tab
// goes to the first control of the layout's tab order and Shift+Tab to the last.
bool TFensterFrm::focusNextPrevChild(bool Vorwaerts)
{
    Tuer.Nehmen(*this);
    if (Tastatur)
        return TastaturfokusWeitergeben(Tastaturfront(*this), Vorwaerts);
    if (focusWidget() && focusWidget() != this)
        return QWidget::focusNextPrevChild(Vorwaerts);
    if (Vorwaerts)
        TarifwaehlerRGrp.setFocus(Qt::TabFocusReason);
    else
        BAnleitungMmo.setFocus(Qt::BacktabFocusReason);
    return true;
}

void TFensterFrm::SetTastaturbedienung(bool Ein)
{
    Tastatur = Ein;
    TastaturbedienungEinrichten(Tastaturfront(*this), Tastatur);
}

void TFensterFrm::Bedienen(QWidget& Steuerelement, const std::function<void()>& Handler)
{
    // Out of service the machine takes no more input, however it comes.
    if (!Tuer.IstVerschlossen())
        Ausfuehren(Steuerelement, Handler);
}

void TFensterFrm::Ausfuehren(QWidget& Steuerelement, const std::function<void()>& Handler)
{
    {
        const TEingangstuer::TBereich handler = Tuer.Handler(Steuerelement);
        Application->Behandeln(Handler);
        Application->HandlerEndeMelden();
        emit Stand->Geaendert();
    }
    if (Tuer.Handlertiefe() == 0 && AusserBetrieb)
        close();
}

// The machine goes out of service at once and takes no more input; a second request while it
// goes changes nothing. Once the notice has been shown for its delay, the handlers that the
// request interrupted run to their end without a pause or a sound, and the window stays in view
// until the last of them has returned; then it closes.
void TFensterFrm::closeEvent(QCloseEvent* Schliessen)
{
    if (!AusserBetrieb) {
        AusserBetrieb = std::make_unique<TAusserBetrieb>(*this, Tuer);
        Ausfuehren(*this, [this] { FormClose(); });
        AusserBetrieb->Auslaufen();
    }
    Schliessen->setAccepted(Tuer.Handlertiefe() == 0);
}

// Takes the machine out of service. A notice that cannot be read is reported, and the machine
// closes all the same: a missing file must not keep the window from closing.
void TFensterFrm::FormClose()
{
    const TProtokollschritt schritt(__func__);
    Schriftfarbe(DisplayEdt, clRed);
    DisplayEdt.setText(QStringLiteral(" Ausser Betrieb "));
    // Qt's fonts have no character set to reset; the family is set again as the board's own.
    QFont schrift = BAnleitungMmo.font();
    schrift.setFamily(QStringLiteral("Arial"));
    BAnleitungMmo.setFont(schrift);
    try {
        WartungstextLaden();
    } catch (const Exception& fehler) {
        Application->ShowException(fehler);
    }
    Zeit.Warten(Schliessverzoegerung);
}

void TFensterFrm::WartungstextLaden()
{
    BAnleitungMmo.LoadFromFile(QStringLiteral("wartung.txt"));
}
