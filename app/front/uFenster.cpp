// SPDX-License-Identifier: GPL-3.0-or-later
#include "uFenster.h"
#include "Exception.h"
#include "Geprueft.h"
#include "Schriften.h"
#include "TApplication.h"
#include "TColor.h"
#include "Zugang.h"
#include "uAusserBetrieb.h"
#include "uEinEuro.h"
#include "uFalscherFuffziger.h"
#include "uFeinstufen.h"
#include "uFrontplan.h"
#include "uFschein.h"
#include "uFuenfer.h"
#include "uFuenfziger.h"
#include "uGeldtext.h"
#include "uGrafik.h"
#include "uMuenzarten.h"
#include "uMuenzer.h"
#include "uMuenzliste.h"
#include "uProtokoll.h"
#include "uSprache.h"
#include "uTarifbeschriftung.h"
#include "uZehner.h"
#include "uZeit.h"
#include "uZwanziger.h"
#include "uZweiEuro.h"
#include <QCloseEvent>
#include <QFontMetrics>
#include <QScreen>
#include <algorithm>
#include <map>
#include <vector>

using namespace Qt::StringLiterals;

namespace {
// A control that the window owns from its creation on, under its name in the front's plan; the
// layout gives it its parent.
template<typename Steuerelement>
Steuerelement& Kind(QWidget* Fenster, const QString& Name)
{
    auto* steuerelement = new Steuerelement(Fenster);
    steuerelement->setObjectName(Name);
    return *steuerelement;
}

QFont Schrift(const TPlanschrift& Schrift)
{
    return ::Schrift(Schrift.Familie, Schrift.Pixelhoehe, Schrift.Fett);
}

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
void Platzieren(QWidget& Fenster, const TFrontzeile& Zeile)
{
    QWidget& element = *Steuerelement(Fenster, Zeile);
    QWidget& eltern = *Steuerelement(Fenster, Frontzeile(Zeile.Eltern));
    if (element.parentWidget() != &eltern)
        element.setParent(&eltern);
    element.raise();
    QPoint ursprung;
    if (const auto* panel = qobject_cast<const TPanel*>(&eltern))
        ursprung = panel->Klientenursprung();
    element.setGeometry(Zeile.Ort.translated(ursprung));
    if (Zeile.Schrift)
        element.setFont(Schrift(*Zeile.Schrift));
    if (Zeile.Schriftfarbe)
        Schriftfarbe(element, *Zeile.Schriftfarbe);
    if (Zeile.Grundfarbe)
        Grundfarbe(element, *Zeile.Grundfarbe);
}

// The text that a control shows; captions size labels in their font.
void Beschriften(QWidget& Steuerelement, const QString& Text)
{
    if (auto* panel = qobject_cast<TPanel*>(&Steuerelement))
        panel->SetCaption(Text);
    else if (auto* beschriftung = qobject_cast<TLabel*>(&Steuerelement))
        beschriftung->SetCaption(Text);
    else if (auto* zeile = qobject_cast<QLineEdit*>(&Steuerelement))
        zeile->setText(Text);
    else if (auto* tafel = qobject_cast<TMemo*>(&Steuerelement))
        tafel->SetLines(Text.split(QLatin1Char('\n')));
    else if (auto* knopf = qobject_cast<QAbstractButton*>(&Steuerelement))
        knopf->setText(Text);
}

// Paints the whole bound picture in one colour.
void BlattFaerben(TZeichenblatt& Blatt, TColor Farbe)
{
    Blatt.SetFuellfarbe(Farbe);
    Blatt.SetLinienfarbe(Farbe);
    Blatt.Zeichnen();
}

// A button for each kind of coin, created in the front's order, listed from left to right.
std::vector<TFensterFrm::TMuenzknopf> MuenzknoepfeAnlegen(TFensterFrm& Fenster)
{
    std::vector<const TFrontzeile*> zeilen;
    for (const TFrontzeile& zeile : Frontplan())
        if (zeile.Muenzart)
            zeilen.push_back(&zeile);
    std::map<const TFrontzeile*, TSpeedButton*> knoepfe;
    for (const TFrontzeile* zeile : zeilen)
        knoepfe[zeile] = &Kind<TSpeedButton>(&Fenster, zeile->Name);
    std::ranges::stable_sort(zeilen, {}, [](const TFrontzeile* zeile) { return zeile->Ort.x(); });
    std::vector<TFensterFrm::TMuenzknopf> reihe;
    for (const TFrontzeile* zeile : zeilen)
        reihe.push_back({*knoepfe[zeile], *zeile->Muenzart});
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

// What the layout sets beyond place, font, colours and text.
void Einrichten(TFensterFrm& Fenster)
{
    Fenster.AusgabeklappePnl.SetBevelInner(TBevelCut::bvLowered);
    Fenster.AusgabeklappePnl.SetBevelWidth(3);
    Fenster.FscheinPnl.SetBevelWidth(2);
    Fenster.FSBezeichnungLbl.setAlignment(Qt::AlignCenter);
    Fenster.MuenzEinwurfEdt.setMaxLength(1);
    Fenster.DisplayPnl.SetBevelInner(TBevelCut::bvRaised);
    Fenster.DisplayEdt.setReadOnly(true);
}

// A tariff's caption as the selector shows it, its price placed in the selector's font.
QString Tarifzeile(const TFensterFrm& Fenster, const TFrontzeile& Zeile)
{
    return Tarifbeschriftung(Tarife[std::size_t(Zeile.Item)], Sprache(),
            QFontMetrics(Fenster.TarifwaehlerRGrp.font()));
}

// Every control's text; the tariff selector makes its items from theirs.
void Beschriften(TFensterFrm& Fenster)
{
    QStringList tarife;
    for (const TFrontzeile& zeile : Frontplan()) {
        if (zeile.Klasse == TKlasse::Form || zeile.Beschriftung.isEmpty())
            continue;
        if (zeile.Item >= 0)
            tarife.append(Tarifzeile(Fenster, zeile));
        else
            Beschriften(*Steuerelement(Fenster, zeile), zeile.Beschriftung);
    }
    Fenster.TarifwaehlerRGrp.SetItems(tarife);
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
    : AusgabeklappePnl(Kind<TPanel>(this, u"AusgabeklappePnl"_s))
    , MuenzEinwurfEdt(Kind<QLineEdit>(this, u"MuenzEinwurfEdt"_s))
    , AusgabeImg(Kind<TImage>(this, u"AusgabeImg"_s))
    , EinwurfImg(Kind<TImage>(this, u"EinwurfImg"_s))
    , CancelSpBtn(Kind<TSpeedButton>(this, u"CancelSpBtn"_s))
    , DisplayPnl(Kind<TPanel>(this, u"DisplayPnl"_s))
    , DisplayEdt(Kind<QLineEdit>(this, u"DisplayEdt"_s))
    , TarifwaehlerRGrp(Kind<TRadioGroup>(this, u"TarifwaehlerRGrp"_s))
    , FscheinPnl(Kind<TPanel>(this, u"FscheinPnl"_s))
    , FSTitelLbl(Kind<TLabel>(this, u"FSTitelLbl"_s))
    , FSBezeichnungLbl(Kind<TLabel>(this, u"FSBezeichnungLbl"_s))
    , FSPreisLbl(Kind<TLabel>(this, u"FSPreisLbl"_s))
    , BAnleitungMmo(Kind<TMemo>(this, u"BAnleitungMmo"_s))
    , Splitter1(Kind<TSplitter>(this, u"Splitter1"_s))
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
}

// Here the parts of the sale are known whole, which releasing them needs.
TFensterFrm::~TFensterFrm() = default;

const TVerkaufsstand& TFensterFrm::Verkaufsstand() const
{
    return *Stand;
}

void TFensterFrm::Aufbauen()
{
    const TFrontzeile& fenster = Frontplan().front();
    setObjectName(fenster.Name);
    setWindowTitle(fenster.Beschriftung);
    resize(fenster.Ort.size());
    if (const QScreen* bildschirm = screen())
        move(bildschirm->availableGeometry().center() - rect().center());
    Hintergrundfarbe(*this, QPalette::Window, *fenster.Grundfarbe);
    setFont(Schrift(*fenster.Schrift));
    Schriftfarbe(*this, *fenster.Schriftfarbe);

    // The display's border makes the client area smaller in which its edit is placed.
    DisplayPnl.SetBorderStyle(TBorderStyle::bsSingle);
    for (const TFrontzeile& zeile : Frontplan())
        if (zeile.Klasse != TKlasse::Form && zeile.Item < 0)
            Platzieren(*this, zeile);

    Einrichten(*this);
    Beschriften(*this);
    MuenzknoepfeAufbauen();

    const std::vector<QWidget*> tabfolge = Rangfolge(*this, &TFrontzeile::Tabfolge);
    for (std::size_t i = 1; i < tabfolge.size(); ++i)
        setTabOrder(tabfolge[i - 1], tabfolge[i]);
    tabfolge.front()->setFocus();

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
        const auto glyphe = [&knopf](double Stufe) {
            QImage bild(QStringLiteral(":/glyphen/") + Glyphendatei(knopf.Art.Bildname, Stufe));
            bild.setDevicePixelRatio(Stufe);
            return bild;
        };
        QList<QImage> feiner;
        for (const double stufe : Feinstufen)
            feiner << glyphe(stufe);
        knopf.Knopf.SetGlyph(glyphe(1.0), feiner);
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
    Anzeigen([] { return Fronttext(Aufforderungsanzeige); });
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
        if (const TMuenzart* art = MuenzartVon(*Muenze))
            emit MuenzeEingeworfen(*art);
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
    Anzeigen([rest = Muenzer->GetRestbetrag()] { return Anzeigetext(rest); });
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
    const std::int32_t behalten = Wert(Muenzer->Eingabe);
    Muenzer->EingabeLeeren();
    Muenzer->AusgabeLeeren();
    FahrscheinVerbergen();
    KlappeSchliessen();
    MuenzEinwurfEdt.clear();
    TarifUebernehmen(*Fahrschein, TarifwaehlerRGrp.ItemIndex());
    TarifGewaehlt = true;
    Muenzer->SetRestbetrag(Fahrschein->GetPreis());
    Scheintarif = &Tarife[std::size_t(TarifwaehlerRGrp.ItemIndex())];
    FahrscheinBeschriften();
    Anzeigen([preis = Fahrschein->GetPreis()] { return Anzeigetext(preis); });
    MuenzEinwurfEdt.setEnabled(true);
    // With the keyboard the focus stays on the tariff, so that a screen reader tells the amount
    // due next, not the slot.
    if (!Tastatur)
        MuenzEinwurfEdt.setFocus();
    AusgabeklappePnl.SetColor(clMedGray);
    emit TarifUebernommen(behalten);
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
    const bool genommen = !Muenzer->Ausgabe.IstLeer();
    Muenzer->AusgabeLeeren();
    KlappeSchliessen();
    Grundstellung();
    CancelSpBtn.setEnabled(false);
    if (genommen)
        emit RueckgeldGenommen();
}

void TFensterFrm::FscheinPnlClick()
{
    const TProtokollschritt schritt(__func__);
    FahrscheinVerbergen();
    emit FahrscheinGenommen();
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
        return TastaturfokusWeitergeben(Vorwaerts);
    if (focusWidget() && focusWidget() != this)
        return QWidget::focusNextPrevChild(Vorwaerts);
    const std::vector<QWidget*> tabfolge = Rangfolge(*this, &TFrontzeile::Tabfolge);
    if (Vorwaerts)
        tabfolge.front()->setFocus(Qt::TabFocusReason);
    else
        tabfolge.back()->setFocus(Qt::BacktabFocusReason);
    return true;
}

bool TFensterFrm::TastaturfokusWeitergeben(bool Vorwaerts)
{
    const std::vector<QWidget*> reihe = Rangfolge(*this, &TFrontzeile::Tastaturrang);
    const auto anzahl = std::ptrdiff_t(reihe.size());
    std::ptrdiff_t platz = Vorwaerts ? -1 : anzahl;
    for (std::ptrdiff_t i = 0; i < anzahl; ++i)
        if (reihe[std::size_t(i)] == focusWidget())
            platz = i;
    for (std::ptrdiff_t schritt = 1; schritt <= anzahl; ++schritt) {
        const std::ptrdiff_t i
                = ((platz + (Vorwaerts ? schritt : -schritt)) % anzahl + anzahl) % anzahl;
        QWidget* steuerelement = reihe[std::size_t(i)];
        // An empty tray has nothing to take.
        const bool leer = steuerelement == &AusgabeImg && Muenzer->Ausgabe.IstLeer();
        if (steuerelement != focusWidget() && NimmtKlicksAn(*steuerelement) && !leer) {
            steuerelement->setFocus(Vorwaerts ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return false;
}

void TFensterFrm::SetTastaturbedienung(bool Ein)
{
    Tastatur = Ein;
    emit TastaturbedienungGeaendert(Ein);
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
    Anzeigen([] { return Fronttext(AusserBetriebAnzeige); });
    // Qt's fonts have no character set to reset; the family is set again as the board's own.
    QFont schrift = BAnleitungMmo.font();
    schrift.setFamily(QStringLiteral("Arial"));
    BAnleitungMmo.setFont(schrift);
    WartungstextZeigen();
    Zeit.Warten(Schliessverzoegerung);
}

// A notice that cannot be read is reported; the board keeps what it showed.
void TFensterFrm::WartungstextZeigen()
{
    try {
        WartungstextLaden();
    } catch (const Exception& fehler) {
        Application->ShowException(fehler);
    }
}

void TFensterFrm::Anzeigen(std::function<QString()> Text)
{
    Anzeige = std::move(Text);
    DisplayEdt.setText(Anzeige());
}

void TFensterFrm::FahrscheinBeschriften()
{
    FSBezeichnungLbl.SetCaption(Tariftext(QString::fromUtf8(Scheintarif->Bezeichnung)));
    FSPreisLbl.SetCaption(Preistext(Scheintarif->Preis));
}

void TFensterFrm::Neubeschriften()
{
    setWindowTitle(Frontplan().front().Beschriftung);
    // The edits show what the sale wrote, and once out of service the board shows the notice.
    for (const TFrontzeile& zeile : Frontplan()) {
        if (zeile.Klasse == TKlasse::Form || zeile.Klasse == TKlasse::Edit
                || zeile.Beschriftung.isEmpty() || (AusserBetrieb && zeile.Klasse == TKlasse::Memo))
            continue;
        if (zeile.Item >= 0)
            TarifwaehlerRGrp.Item(zeile.Item)->setText(Tarifzeile(*this, zeile));
        else
            Beschriften(*Steuerelement(*this, zeile), zeile.Beschriftung);
    }
    if (Scheintarif)
        FahrscheinBeschriften();
    if (Anzeige)
        DisplayEdt.setText(Anzeige());
    // The board shows the notice of the language now spoken.
    if (AusserBetrieb)
        WartungstextZeigen();
}

void TFensterFrm::changeEvent(QEvent* Ereignis)
{
    if (Ereignis->type() == QEvent::LanguageChange)
        Neubeschriften();
    QWidget::changeEvent(Ereignis);
}

void TFensterFrm::WartungstextLaden()
{
    BAnleitungMmo.LoadFromFile(Sprachzeile(Sprache()).Wartungstext.toString());
}
