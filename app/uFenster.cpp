/*
 * Builds the window of a ticket machine and turns clicks on it into the steps of a sale. Choosing
 * a tariff fills the ticket and the amount owed; a coin button then rolls a new coin through the
 * slot and settles, and once nothing is owed the ticket and change come out and the front goes
 * back to its idle state. The handlers share one coin store, one ticket, one tariff flag and one
 * drawing sheet. The sheet paints on the picture it was last bound to, so each step must bind it
 * before drawing.
 */
#include "uFenster.h"
#include "Exception.h"
#include "Geprueft.h"
#include "Schriften.h"
#include "TApplication.h"
#include "TColor.h"
#include "uEinEuro.h"
#include "uFalscherFuffziger.h"
#include "uFschein.h"
#include "uFuenfer.h"
#include "uFuenfziger.h"
#include "uGrafik.h"
#include "uMuenzer.h"
#include "uProtokoll.h"
#include "uZehner.h"
#include "uZeit.h"
#include "uZwanziger.h"
#include "uZweiEuro.h"
#include <QCloseEvent>
#include <QScreen>
#include <array>

// Null until the constructor has finished, so code that runs while the window is being built must
// not rely on it.
TFensterFrm* FensterFrm = nullptr;
// One sheet serves both the slot and the tray picture. It and the two objects below are made in
// FormCreate, and building another window would replace them.
std::unique_ptr<TZeichenblatt> Ausgabeblatt;
std::unique_ptr<TMuenzer> Muenzer;
std::unique_ptr<TFahrschein> Fahrschein;
// True from the choice of a tariff until Grundstellung. Abrechnen reads it to decide whether coins
// are set against a price yet.
bool TarifGewaehlt = false;

namespace {
const QString Credit = QStringLiteral("Ein Fahrscheinautomat zum Anschauen und Lernen");

// The position in this list is the index that TarifUebernehmen receives, so the order carries
// meaning. The amounts here are only text; the price charged is read from Fahrschein.
const QStringList Tarifbeschriftungen = {
        QStringLiteral("Einfach         20  c."),
        QStringLiteral("Hin-Rück      50  c."),
        QStringLiteral("Tourist            4  €."),
};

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

// Where a coin starts in the slot picture: each kind is moved down so that it rolls in at the
// slot's middle.
std::int32_t Einwurfhoehe(const TMuenze& Muenze)
{
    if (IstEin<TFuenfer>(&Muenze))
        return 11;
    if (IstEin<TZehner>(&Muenze))
        return 18;
    if (IstEin<TZwanziger>(&Muenze))
        return 12;
    if (IstEin<TEinEuro>(&Muenze) || IstEin<TFuenfziger>(&Muenze))
        return 5;
    // A kind that none of the tests above matches is not moved down.
    return 0;
}

// Puts a control into its parent at the layout's place, counted from the parent's client area.
void Platzieren(QWidget& Steuerelement, QWidget& Eltern, int Links, int Oben, int Breite, int Hoehe)
{
    // The parent comes first: setParent puts a widget at (0, 0) of its new parent, which would
    // undo a geometry set earlier.
    Steuerelement.setParent(&Eltern);
    QPoint ursprung;
    // Only a panel has an origin of its own to add; for the window the offset stays (0, 0). With a
    // client origin of (5, 5), a place of 16, 8 would become 21, 13.
    if (const auto* panel = qobject_cast<const TPanel*>(&Eltern))
        ursprung = panel->Klientenursprung();
    Steuerelement.setGeometry(ursprung.x() + Links, ursprung.y() + Oben, Breite, Hoehe);
}

void Schriftfarbe(QWidget& Steuerelement, TColor Farbe)
{
    QPalette palette = Steuerelement.palette();
    // Labels, buttons and edit fields take their text colour from different roles, so all three
    // are set and callers need not know the kind of control.
    for (QPalette::ColorRole rolle : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(rolle, AlsQColor(Farbe));
    Steuerelement.setPalette(palette);
}

// The role is the caller's choice because it depends on the control: the window and the splitter
// fill with Window, the edit fields with Base.
void Hintergrundfarbe(QWidget& Steuerelement, QPalette::ColorRole Rolle, TColor Farbe)
{
    QPalette palette = Steuerelement.palette();
    palette.setColor(Rolle, AlsQColor(Farbe));
    Steuerelement.setPalette(palette);
}

void Muenzknopf(TSpeedButton& Knopf, const QString& Glyphe)
{
    Knopf.SetFlat(true);
    // The name becomes a resource path, so "5-cent" loads ":/glyphen/5-cent.png". A name without a
    // resource raises no error; it yields a null image.
    Knopf.SetGlyph(QImage(QStringLiteral(":/glyphen/%1.png").arg(Glyphe)));
}

// Paints the whole bound picture in one colour.
void BlattFaerben(TColor Farbe)
{
    Ausgabeblatt->SetFuellfarbe(Farbe);
    // The line takes the fill's colour too, so that no outline stays visible around the area.
    Ausgabeblatt->SetLinienfarbe(Farbe);
    Ausgabeblatt->Zeichnen();
}
} // namespace

TFensterFrm::TFensterFrm()
{
    // The controls must be placed and connected before FormCreate, which already paints the tray
    // and sets texts and states on them.
    Aufbauen();
    FormCreate();
    FensterFrm = this;
}

TFensterFrm::~TFensterFrm()
{
    // Clears the pointer only if it still names this window, so that a window built later keeps
    // its entry.
    if (FensterFrm == this)
        FensterFrm = nullptr;
}

void TFensterFrm::Aufbauen()
{
    setObjectName(QStringLiteral("FensterFrm"));
    setWindowTitle(QStringLiteral("Quendrix - V. 4.1") + QString(89, QLatin1Char(' ')) + Credit);
    resize(578, 470);
    // The size must be set before this, as half of it is subtracted. The middle of 578 x 470 is
    // (288, 234), so a screen centre of (959, 519) puts the window at (671, 285).
    if (const QScreen* bildschirm = screen())
        move(bildschirm->availableGeometry().center() - rect().center());
    Hintergrundfarbe(*this, QPalette::Window, clBtnFace);
    setFont(Schrift(QStringLiteral("MS Sans Serif"), 19));
    Schriftfarbe(*this, clYellow);

    // In the layout's order of creation, which is also the order in which they overlap.
    Platzieren(EinwurfImg, *this, 208, 88, 81, 81);

    Platzieren(CancelSpBtn, *this, 272, 192, 41, 33);
    CancelSpBtn.setFont(Schrift(QStringLiteral("MS Sans Serif"), 32));
    Schriftfarbe(CancelSpBtn, clRed);
    CancelSpBtn.setText(QStringLiteral("C"));

    Platzieren(Splitter1, *this, 0, 408, 577, 1);
    Hintergrundfarbe(Splitter1, QPalette::Window, clNavy);

    // The coin buttons differ in size but share a lower edge at 465: 432 + 33, 424 + 41 and 416 +
    // 49. A new button should keep that sum.
    Platzieren(ZehnerBtn, *this, 296, 432, 33, 33);
    Muenzknopf(ZehnerBtn, QStringLiteral("10-cent"));
    Platzieren(EinEuBtn, *this, 472, 424, 41, 41);
    Muenzknopf(EinEuBtn, QStringLiteral("1-eu"));
    Platzieren(ZwanzigerBtn, *this, 336, 432, 33, 33);
    Muenzknopf(ZwanzigerBtn, QStringLiteral("20-cent"));
    Platzieren(FuenfzigerBtn, *this, 424, 424, 41, 41);
    Muenzknopf(FuenfzigerBtn, QStringLiteral("50-cent"));
    Platzieren(ZweiEuBtn, *this, 520, 416, 49, 49);
    Muenzknopf(ZweiEuBtn, QStringLiteral("2-eu"));
    Platzieren(FuenferBtn, *this, 256, 432, 33, 33);
    Muenzknopf(FuenferBtn, QStringLiteral("5-cent"));
    Platzieren(FFuffzigBtn, *this, 376, 424, 41, 41);
    Muenzknopf(FFuffzigBtn, QStringLiteral("50-cent-falsch"));

    Platzieren(AusgabeklappePnl, *this, 8, 256, 561, 137);
    AusgabeklappePnl.SetColor(clMedGray);
    AusgabeklappePnl.setFont(Schrift(QStringLiteral("MS Sans Serif"), 13));
    Schriftfarbe(AusgabeklappePnl, clYellow);
    AusgabeklappePnl.SetBevelInner(TBevelCut::bvLowered);
    AusgabeklappePnl.SetBevelWidth(3);
    AusgabeklappePnl.SetCaption(QStringLiteral("AusgabeklappePnl"));

    Platzieren(AusgabeImg, AusgabeklappePnl, 16, 8, 393, 121);

    // The tray picture ends at 16 + 393 = 409 and the ticket begins at 416. The ticket only moves
    // vertically, so it does not slide over the coins' picture.
    Platzieren(FscheinPnl, AusgabeklappePnl, 416, 8, 137, 121);
    FscheinPnl.SetColor(clCream);
    FscheinPnl.setFont(Schrift(QStringLiteral("MS Sans Serif"), 16));
    Schriftfarbe(FscheinPnl, clBlack);
    FscheinPnl.SetBevelWidth(2);

    Platzieren(FSTitelLbl, FscheinPnl, 24, 8, 90, 20);
    FSTitelLbl.setFont(Schrift(QStringLiteral("MS Sans Serif"), 16, true));
    FSTitelLbl.SetCaption(QStringLiteral("Fahrschein"));
    Platzieren(FSBezeichnungLbl, FscheinPnl, 27, 42, 86, 19);
    FSBezeichnungLbl.setFont(Schrift(QStringLiteral("Arial"), 16, true));
    FSBezeichnungLbl.setAlignment(Qt::AlignCenter);
    // This text and the price label's stand in until a tariff is chosen; the ticket stays hidden
    // until then.
    FSBezeichnungLbl.SetCaption(QStringLiteral("BezeichLbl"));
    Platzieren(FSPreisLbl, FscheinPnl, 48, 80, 64, 16);
    FSPreisLbl.setFont(Schrift(QStringLiteral("Arial"), 13));
    FSPreisLbl.SetCaption(QStringLiteral("FSPreisLbl"));

    // The field starts at 285 while the slot picture reaches to 208 + 81 = 289, so it covers the
    // picture's last four pixels. It lies on top because it is placed later.
    Platzieren(MuenzEinwurfEdt, *this, 285, 88, 12, 81);
    Hintergrundfarbe(MuenzEinwurfEdt, QPalette::Base, clBackground);
    MuenzEinwurfEdt.setFont(Schrift(QStringLiteral("MS Sans Serif"), 11));
    Schriftfarbe(MuenzEinwurfEdt, clBlack);
    MuenzEinwurfEdt.setMaxLength(1);

    Platzieren(DisplayPnl, *this, 336, 16, 225, 49);
    DisplayPnl.SetBevelInner(TBevelCut::bvRaised);
    DisplayPnl.SetBorderStyle(TBorderStyle::bsSingle);
    DisplayPnl.SetCaption(QStringLiteral("DisplayPnl"));

    Platzieren(DisplayEdt, DisplayPnl, 10, 7, 200, 32);
    Hintergrundfarbe(DisplayEdt, QPalette::Base, clBlack);
    DisplayEdt.setFont(Schrift(QStringLiteral("MS Sans Serif"), 19));
    Schriftfarbe(DisplayEdt, clLime);
    DisplayEdt.setReadOnly(true);
    DisplayEdt.setText(QStringLiteral("Ausser Betrieb"));

    Platzieren(TarifwaehlerRGrp, *this, 352, 80, 193, 97);
    TarifwaehlerRGrp.setFont(Schrift(QStringLiteral("MS Sans Serif"), 15, true));
    Schriftfarbe(TarifwaehlerRGrp, clBlack);
    TarifwaehlerRGrp.SetItems(Tarifbeschriftungen);

    Platzieren(BAnleitungMmo, *this, 8, 16, 185, 217);
    BAnleitungMmo.setFont(Schrift(QStringLiteral("Arial"), 11, true));
    Schriftfarbe(BAnleitungMmo, clBlack);
    BAnleitungMmo.SetLines(Anleitung);

    // Qt gives widgets no object name by itself, so a control added above needs an entry here as
    // well.
    const std::pair<QWidget*, const char*> namen[] = {
            {&AusgabeklappePnl, "AusgabeklappePnl"},
            {&MuenzEinwurfEdt, "MuenzEinwurfEdt"},
            {&AusgabeImg, "AusgabeImg"},
            {&EinwurfImg, "EinwurfImg"},
            {&CancelSpBtn, "CancelSpBtn"},
            {&DisplayPnl, "DisplayPnl"},
            {&DisplayEdt, "DisplayEdt"},
            {&TarifwaehlerRGrp, "TarifwaehlerRGrp"},
            {&FscheinPnl, "FscheinPnl"},
            {&FSTitelLbl, "FSTitelLbl"},
            {&FSBezeichnungLbl, "FSBezeichnungLbl"},
            {&FSPreisLbl, "FSPreisLbl"},
            {&BAnleitungMmo, "BAnleitungMmo"},
            {&Splitter1, "Splitter1"},
            {&ZehnerBtn, "ZehnerBtn"},
            {&EinEuBtn, "EinEuBtn"},
            {&ZwanzigerBtn, "ZwanzigerBtn"},
            {&FuenfzigerBtn, "FuenfzigerBtn"},
            {&ZweiEuBtn, "ZweiEuBtn"},
            {&FuenferBtn, "FuenferBtn"},
            {&FFuffzigBtn, "FFuffzigBtn"},
    };
    for (const auto& [steuerelement, name] : namen)
        steuerelement->setObjectName(QLatin1String(name));

    // Each pair begins with the control that ended the pair before, which joins them into one
    // chain. The controls must already be in the same window, so this follows the placing.
    setTabOrder(&TarifwaehlerRGrp, &MuenzEinwurfEdt);
    setTabOrder(&MuenzEinwurfEdt, &DisplayEdt);
    setTabOrder(&DisplayEdt, &BAnleitungMmo);
    TarifwaehlerRGrp.setFocus();

    // The connections come after the controls are filled, so that no signal sent while building
    // reaches a handler before FormCreate's objects exist.
    connect(&AusgabeImg, &TImage::Click, this, Ereignis(this, &TFensterFrm::AusgabeImgClick));
    connect(&FscheinPnl, &TPanel::Click, this, Ereignis(this, &TFensterFrm::FscheinPnlClick));
    connect(&TarifwaehlerRGrp, &TRadioGroup::Click, this,
            Ereignis(this, &TFensterFrm::TarifwaehlerRGrpClick));
    connect(&CancelSpBtn, &QAbstractButton::clicked, this,
            Ereignis(this, &TFensterFrm::CancelSpBtnClick));
    connect(&ZehnerBtn, &QAbstractButton::clicked, this,
            Ereignis(this, &TFensterFrm::ZehnerBtnClick));
    connect(&EinEuBtn, &QAbstractButton::clicked, this,
            Ereignis(this, &TFensterFrm::EinEuBtnClick));
    connect(&ZwanzigerBtn, &QAbstractButton::clicked, this,
            Ereignis(this, &TFensterFrm::ZwanzigerBtnClick));
    connect(&FuenfzigerBtn, &QAbstractButton::clicked, this,
            Ereignis(this, &TFensterFrm::FuenfzigerBtnClick));
    connect(&ZweiEuBtn, &QAbstractButton::clicked, this,
            Ereignis(this, &TFensterFrm::ZweiEuBtnClick));
    connect(&FuenferBtn, &QAbstractButton::clicked, this,
            Ereignis(this, &TFensterFrm::FuenferBtnClick));
    connect(&FFuffzigBtn, &QAbstractButton::clicked, this,
            Ereignis(this, &TFensterFrm::FFuffzigBtnClick));
}

void TFensterFrm::FormCreate()
{
    // This must stay a named local: a temporary would end on this line instead of lasting until
    // the method returns.
    const TProtokollschritt schritt(__func__);
    // The three objects are needed at once: KlappeSchliessen paints through the sheet, and
    // Grundstellung writes to the ticket.
    Ausgabeblatt = std::make_unique<TZeichenblatt>();
    Muenzer = std::make_unique<TMuenzer>();
    Fahrschein = std::make_unique<TFahrschein>();
    KlappeSchliessen();
    // The tray becomes clickable with the first coin, when EinwurfLeeren enables it.
    AusgabeImg.setEnabled(false);
    FscheinPnl.setVisible(false);
    CancelSpBtn.setEnabled(false);
    TarifGewaehlt = false;
    Grundstellung();
}

// Returns the front to waiting for a tariff. It leaves the coins in Muenzer and the ticket panel
// as they are, which is why a ticket just sold stays in view.
void TFensterFrm::Grundstellung()
{
    MuenzEinwurfEdt.clear();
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
    // The sheet stays bound to the slot afterwards, so whatever is drawn next lands there until a
    // flap method binds the tray.
    Ausgabeblatt->Zuordnen(EinwurfImg);
    // This is the window's own background colour, so painting with it wipes the slot.
    Ausgabeblatt->SetLinienfarbe(clBtnFace);
    Ausgabeblatt->SetFuellfarbe(clBtnFace);
    Ausgabeblatt->Zeichnen();
}

// Like KlappeOeffnen, this leaves the sheet bound to the tray. Callers run the two in a row to
// wipe the tray and have it ready for drawing.
void TFensterFrm::KlappeSchliessen()
{
    AusgabeklappePnl.SetColor(clMedGray);
    Ausgabeblatt->Zuordnen(AusgabeImg);
    BlattFaerben(clMedGray);
}

void TFensterFrm::KlappeOeffnen()
{
    Ausgabeblatt->Zuordnen(AusgabeImg);
    AusgabeklappePnl.SetColor(clBtnFace);
    BlattFaerben(clBtnFace);
}

// Paints whichever picture the sheet is bound to, without binding it anew.
void TFensterFrm::KlappeAbdunkeln()
{
    AusgabeklappePnl.SetColor(clMedGray);
    BlattFaerben(clMedGray);
}

// The ticket slides down out of the flap's upper edge; each step shows it before it moves, so
// it first stands for one delay where it was.
void TFensterFrm::FahrscheinAusgeben()
{
    const TProtokollschritt schritt(__func__);
    // The loop makes 99 steps of one delay unit each. The panel is 121 high, so at -86 its lower
    // 35 pixels already show. These positions count from the flap's outer edge, without the client
    // origin that Platzieren adds.
    for (int oben = -86; oben <= 12; ++oben) {
        FscheinPnl.show();
        // While a TLehrstunde lives, held input is handed on at the start of a unit, so another
        // handler can run inside this call. If FscheinPnlClick hides the ticket here, the next
        // step shows it again.
        Zeit.Warten(1);
        FscheinPnl.move(FscheinPnl.x(), oben);
    }
}

void TFensterFrm::FahrscheinVerbergen()
{
    FscheinPnl.setVisible(false);
}

void TFensterFrm::MuenzeEinwerfen(const std::shared_ptr<TMuenze>& Muenze)
{
    Muenze->Verschieben(0, Einwurfhoehe(*Muenze));
    // Must come before the rolling: it wipes the slot and binds the sheet to it.
    EinwurfLeeren();
    Muenze->Rollen(80, 0);
    Muenze->Loeschen();
    // By now the coin is gone from the slot. An accepted coin is kept by Muenzer; one that fails
    // the check and is no counterfeit gets no further treatment.
    if (Muenzer->Pruefen(*Muenze)) {
        Muenzer->Annehmen(Muenze);
    } else if (IstEin<TFalscherFuffziger>(Muenze)) {
        // The sheet is still bound to the slot here; closing and opening the flap moves it to the
        // tray before the coin is turned back.
        KlappeSchliessen();
        KlappeOeffnen();
        Muenzer->Zurueckweisen(*Muenze);
    }
}

void TFensterFrm::Abrechnen()
{
    // Enabled even without a tariff, so that coins put in too early can be given back.
    CancelSpBtn.setEnabled(true);
    if (!TarifGewaehlt) {
        // CancelSpBtnClick makes the flap clickable again.
        AusgabeklappePnl.SetKlickbar(false);
        return;
    }
    // Worked out anew from the whole sum each time. At a price of 50, two coins of 20 leave 10 and
    // the sale goes on; a third gives -10, which ends it with 10 overpaid.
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
    Muenzer->EingabeLeeren();
    // Last, because it resets the ticket's price and the tariff flag. The coins laid out stay
    // until the tray is clicked or a new tariff is chosen.
    Grundstellung();
}

void TFensterFrm::TarifwaehlerRGrpClick()
{
    const TProtokollschritt schritt(__func__);
    // Whatever the previous sale left, in the slot or in the tray, goes first, so the new tariff
    // starts with the full price owed.
    Muenzer->EingabeLeeren();
    Muenzer->AusgabeLeeren();
    FahrscheinVerbergen();
    KlappeSchliessen();
    MuenzEinwurfEdt.clear();
    // Fills the ticket by the chosen index; the lines below read price and name from it and so
    // must follow.
    TarifUebernehmen(*Fahrschein, TarifwaehlerRGrp.ItemIndex());
    TarifGewaehlt = true;
    Muenzer->SetRestbetrag(Fahrschein->GetPreis());
    FSBezeichnungLbl.SetCaption(Fahrschein->GetBezeichnung());
    FSPreisLbl.SetCaption(Preistext(Fahrschein->GetPreis()));
    DisplayEdt.setText(Anzeigetext(Fahrschein->GetPreis()));
    MuenzEinwurfEdt.setEnabled(true);
    // Only after enabling, since a disabled widget does not take the focus.
    MuenzEinwurfEdt.setFocus();
    AusgabeklappePnl.SetColor(clMedGray);
}

void TFensterFrm::CancelSpBtnClick()
{
    const TProtokollschritt schritt(__func__);
    // Binds the sheet to a freshly wiped tray before Muenzer cancels the sale.
    KlappeSchliessen();
    KlappeOeffnen();
    Muenzer->Abbrechen();
    Grundstellung();
    AusgabeklappePnl.SetKlickbar(true);
}

void TFensterFrm::AusgabeImgClick()
{
    const TProtokollschritt schritt(__func__);
    Muenzer->AusgabeLeeren();
    KlappeSchliessen();
    Grundstellung();
    // The next genuine coin enables it again through Abrechnen.
    CancelSpBtn.setEnabled(false);
}

void TFensterFrm::FscheinPnlClick()
{
    const TProtokollschritt schritt(__func__);
    // Only the panel is hidden; a sale in progress keeps its tariff and coins.
    FahrscheinVerbergen();
}

void TFensterFrm::ZehnerBtnClick()
{
    const TProtokollschritt schritt(__func__);
    // Each click makes a new coin object. It must be inserted before settling, so that the sum
    // already includes it; the other genuine coins follow the same two steps.
    MuenzeEinwerfen(std::make_shared<TZehner>());
    Abrechnen();
}

void TFensterFrm::EinEuBtnClick()
{
    const TProtokollschritt schritt(__func__);
    MuenzeEinwerfen(std::make_shared<TEinEuro>());
    Abrechnen();
}

void TFensterFrm::ZwanzigerBtnClick()
{
    const TProtokollschritt schritt(__func__);
    MuenzeEinwerfen(std::make_shared<TZwanziger>());
    Abrechnen();
}

void TFensterFrm::FuenfzigerBtnClick()
{
    const TProtokollschritt schritt(__func__);
    MuenzeEinwerfen(std::make_shared<TFuenfziger>());
    Abrechnen();
}

void TFensterFrm::ZweiEuBtnClick()
{
    const TProtokollschritt schritt(__func__);
    MuenzeEinwerfen(std::make_shared<TZweiEuro>());
    Abrechnen();
}

void TFensterFrm::FuenferBtnClick()
{
    const TProtokollschritt schritt(__func__);
    MuenzeEinwerfen(std::make_shared<TFuenfer>());
    Abrechnen();
}

// The counterfeit is never counted: after its fall the flap closes over the tray again and the
// slot becomes the drawing target.
void TFensterFrm::FFuffzigBtnClick()
{
    const TProtokollschritt schritt(__func__);
    MuenzeEinwerfen(std::make_shared<TFalscherFuffziger>());
    // Must run before EinwurfLeeren: it paints the picture bound at that moment, and after the
    // rebinding it would darken the slot instead.
    KlappeAbdunkeln();
    EinwurfLeeren();
}

void TFensterFrm::closeEvent(QCloseEvent* Schliessen)
{
    Application->Behandeln([this] { FormClose(); });
    Schliessen->accept();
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
    // Changing a copy of the current font keeps its size and weight.
    schrift.setFamily(QStringLiteral("Arial"));
    BAnleitungMmo.setFont(schrift);
    try {
        WartungstextLaden();
    } catch (const Exception& fehler) {
        Application->ShowException(fehler);
    }
    // Keeps the red display and the notice in view for a while before the window goes.
    Zeit.Warten(1500);
}

void TFensterFrm::WartungstextLaden()
{
    BAnleitungMmo.LoadFromFile(QStringLiteral("wartung.txt"));
}
