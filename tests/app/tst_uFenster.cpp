// SPDX-License-Identifier: GPL-3.0-or-later
#include "Exception.h"
#include "Fensterhilfe.h"
#include "Klangaufzeichnung.h"
#include "Muenzhilfe.h"
#include "TColor.h"
#include "Testhilfe.h"
#include "uEinEuro.h"
#include "uFenster.h"
#include "uFschein.h"
#include "uFuenfziger.h"
#include "uGeldtext.h"
#include "uGrafik.h"
#include "uMuenzarten.h"
#include "uMuenzer.h"
#include "uProtokoll.h"
#include "uZehner.h"
#include "uZwanziger.h"
#include <QFile>
#include <QPainter>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

// The window as a user drives it: clicks at the controls' places in the window, at zero delay,
// with the sounds recorded and every error report kept.
class TFensterTest : public QObject, protected TFensterpruefung
{
    Q_OBJECT

private slots:
    // Qt Test runs init before and cleanup after each test function, and again for each data row,
    // so a row never sees the window, coins or records of the row before it.
    void init();
    void cleanup();

    void steuerelementeLiegenImLayout_data();
    void steuerelementeLiegenImLayout();
    void startIstLeerlaufMitGeschlossenerKlappe();
    void tabfolgeWieImLayout();
    void gesperrterSchlitzGibtFokusAnDasFenster_data();
    void gesperrterSchlitzGibtFokusAnDasFenster();
    void ganzerVerkaufEineFahrtMitFuenfzigCent();
    void genaueZahlungGibtKeinWechselgeld();
    void zahlenInSchrittenZeigtRestbetrag();
    void falschgeldWirdNieGezaehlt();
    void muenzeOhneTarifSperrtKlappeBisC();
    void zweitesCLegtMuenzenNochmalAus();
    void ausgabeKlickWaehrendVerkaufVerwirftMuenzen();
    void andererTarifWaehrendVerkaufSetztPreis();
    void tarifNachMuenzenOhneTarifLaesstKlappeGesperrt();
    void muenzeWaehrendRollenWirdZuerstAbgerechnet();
    void sturmVerschachtelterKlicksBleibtUeberDemBodenUndVerliertKeinGeld();
    void tarifWaehrendFahrscheinausgabe();
    void ausgabeKlickWaehrendAuslegenHaeltAuslegenAn();
    void cWaehrendAuslegenStuerztNicht();
    void cImWiederholtenAuslegenLegtKeineMuenzeDoppeltAus_data();
    void cImWiederholtenAuslegenLegtKeineMuenzeDoppeltAus();
    void verkaufWaehrendAuslegenBeendetDasUnterbrocheneAuslegen();
    void muenzenWerdenFreigegeben();
    void schliessenZeigtAusserBetriebUndWartungstext();
    void schliessenOhneWartungstextMeldetUndSchliesst();
    void schliessenWaehrendMuenzeRolltLaesstSieOhnePauseUndKlangAuslaufen();
    void schliessenWaehrendAuslegenLaesstFensterBisZumEndeStehen();
    void ausserBetriebNimmtKeineEingabeMehr_data();
    void ausserBetriebNimmtKeineEingabeMehr();
    void zweiteSchliessanfrageBleibtOhneFolgen_data();
    void zweiteSchliessanfrageBleibtOhneFolgen();
    void ausserBetriebBeendetAuchDieLaufendePause();
    void fehlerImAuslaufenLaesstAusserBetriebStehen();
    void fehlendesMuenzbildVerhindertStart();
    void fehlendesMuenzbildVerliertDenKlick();

private:
    // X and Y count from the corner of the image's own picture, not from the window.
    QColor Pixel(TImage& Bild, int X, int Y) { return Bild.Picture().pixelColor(X, Y); }
    // Counts the standard sounds in the record and leaves the tones out. A coin laid out in the
    // tray makes one standard sound, while an accepted coin makes a tone, so the result tells how
    // many coins were laid out since the record was last cleared.
    int Standardklaenge() const;
};

namespace {
// Compares all pixels exactly and stops at the first one that differs. rgb() yields an opaque
// value, so a pixel with another alpha counts as different too. A picture without pixels passes.
bool ZeigtNurFarbe(TImage& Bild, TColor Farbe)
{
    const QImage& bild = Bild.Picture();
    const QRgb farbe = AlsQColor(Farbe).rgb();
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (bild.pixel(x, y) != farbe)
                return false;
    return true;
}

// What the window paints: the display's text at its last paint, and how many paints the window
// makes once the notice has been shown for its delay.
class TMalprotokoll : public QObject
{
public:
    // Starts recording at once, so a test creates the object just before the click it wants to
    // watch. Both the filter and the connection end with the object.
    explicit TMalprotokoll(TFensterFrm& NeuesFenster)
        : Fenster(NeuesFenster)
    {
        // A filter on the application object sees the events of all widgets, so the window and its
        // controls need no filters of their own.
        QCoreApplication::instance()->installEventFilter(this);
        // The flag turns true at the end of the notice's wait, not at its start, so the paints
        // that bring the notice onto the screen are not counted.
        connect(&Zeit, &TZeit::Gewartet, this,
                [this](TZeit::TWartephase Phase, std::int32_t n, std::int32_t) {
                    if (n == Schliessverzoegerung && Phase == TZeit::TWartephase::Ende)
                        HinweisGezeigt = true;
                });
    }
    TMalprotokoll(const TMalprotokoll&) = delete;
    TMalprotokoll& operator=(const TMalprotokoll&) = delete;

    // The text as it was painted. It can differ from DisplayEdt.text(), which changes at once,
    // while the screen follows at the next paint event.
    QString Anzeige;
    int NachDemHinweis = 0;

protected:
    // Passes over everything but paint events of this window's widgets. The isWidgetType() test
    // has to come before the cast, since events also go to objects that are not widgets.
    bool eventFilter(QObject* Empfaenger, QEvent* Ereignis) override
    {
        if (Ereignis->type() != QEvent::Paint || !Empfaenger->isWidgetType()
                || static_cast<QWidget*>(Empfaenger)->window() != &Fenster)
            return false;
        // Counts paints of the window itself and of any control in it, so a test that expects 0
        // allows no part of the front to change.
        if (HinweisGezeigt)
            ++NachDemHinweis;
        if (Empfaenger == &Fenster.DisplayEdt)
            Anzeige = Fenster.DisplayEdt.text();
        // Returning false lets the event go on to its widget; true would swallow it and leave the
        // widget unpainted.
        return false;
    }

private:
    TFensterFrm& Fenster;
    bool HinweisGezeigt = false;
};
} // namespace

void TFensterTest::init()
{
    Aufbauen();
}

void TFensterTest::cleanup()
{
    Abbauen();
}

int TFensterTest::Standardklaenge() const
{
    return int(std::count_if(Klaenge->Klaenge.begin(), Klaenge->Klaenge.end(),
            [](const TKlang& klang) { return klang.Art == TKlangart::Standardklang; }));
}

void TFensterTest::steuerelementeLiegenImLayout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("bereich");
    // Inclusive pixel ranges in the window's client area.
    const auto bereich
            = [](int l, int r, int o, int u) { return QRect(QPoint(l, o), QPoint(r, u)); };
    // The arguments are left, right, top and bottom. QRect built from two points includes both
    // corners, so this row stands for 185 by 217 pixels: 192 - 8 + 1 and 232 - 16 + 1.
    QTest::newRow("Anleitung") << "BAnleitungMmo" << bereich(8, 192, 16, 232);
    QTest::newRow("Münzbild") << "EinwurfImg" << bereich(208, 288, 88, 168);
    // The slot overlaps the coin picture above by four columns, 285 to 288.
    QTest::newRow("Schlitz") << "MuenzEinwurfEdt" << bereich(285, 296, 88, 168);
    QTest::newRow("C-Taste") << "CancelSpBtn" << bereich(272, 312, 192, 224);
    QTest::newRow("Anzeigetafel") << "DisplayPnl" << bereich(336, 560, 16, 64);
    QTest::newRow("Anzeige") << "DisplayEdt" << bereich(348, 547, 25, 56);
    QTest::newRow("Tarifwähler") << "TarifwaehlerRGrp" << bereich(352, 544, 80, 176);
    QTest::newRow("Ausgabeklappe") << "AusgabeklappePnl" << bereich(8, 568, 256, 392);
    QTest::newRow("Ausgabebild") << "AusgabeImg" << bereich(24, 416, 264, 384);
    QTest::newRow("Linie") << "Splitter1" << bereich(0, 576, 408, 408);
    QTest::newRow("5 Cent") << "FuenferBtn" << bereich(256, 288, 432, 464);
    QTest::newRow("10 Cent") << "ZehnerBtn" << bereich(296, 328, 432, 464);
    QTest::newRow("20 Cent") << "ZwanzigerBtn" << bereich(336, 368, 432, 464);
    QTest::newRow("Falschgeld") << "FFuffzigBtn" << bereich(376, 416, 424, 464);
    QTest::newRow("50 Cent") << "FuenfzigerBtn" << bereich(424, 464, 424, 464);
    QTest::newRow("1 Euro") << "EinEuBtn" << bereich(472, 512, 424, 464);
    QTest::newRow("2 Euro") << "ZweiEuBtn" << bereich(520, 568, 416, 464);
}

void TFensterTest::steuerelementeLiegenImLayout()
{
    QFETCH(QString, name);
    QFETCH(QRect, bereich);
    // findChild searches by object name through all levels, so controls nested in a panel are
    // found as well. The names in the table must therefore match the object names set in the
    // window.
    auto* steuerelement = Fenster->findChild<QWidget*>(name);
    QVERIFY(steuerelement);
    // A control's own position is relative to its parent, so mapTo converts its top left corner to
    // window coordinates, in which the table is written.
    const QRect ort(steuerelement->mapTo(Fenster.get(), QPoint()), steuerelement->size());
    QCOMPARE(ort, bereich);
}

void TFensterTest::startIstLeerlaufMitGeschlossenerKlappe()
{
    QCOMPARE(Fenster->size(), QSize(578, 470));
    // The program name and version take 17 characters, followed by 89 spaces. The check below asks
    // for more text behind this gap without fixing what it says.
    QCOMPARE(Fenster->windowTitle().left(17 + 89),
            QStringLiteral("Quendrix - V. 4.1") + QString(89, QLatin1Char(' ')));
    QVERIFY(Fenster->windowTitle().size() > 17 + 89);
    QVERIFY(Fenster->TarifwaehlerRGrp.hasFocus());
    QCOMPARE(Fenster->DisplayEdt.text(), QStringLiteral(" Bitte Tarif wählen "));
    // An index of -1 means that no tariff is selected.
    QCOMPARE(Fenster->TarifwaehlerRGrp.ItemIndex(), -1);
    QVERIFY(!Fenster->MuenzEinwurfEdt.isEnabled());
    QVERIFY(!Fenster->CancelSpBtn.isEnabled());
    QVERIFY(!Fenster->FscheinPnl.isVisible());
    QCOMPARE(Fenster->AusgabeklappePnl.Color(), clMedGray);
    QVERIFY(ZeigtNurFarbe(Fenster->AusgabeImg, clMedGray));
    QCOMPARE(Zeichenflaeche.data(), &Fenster->AusgabeImg);
    QCOMPARE(Fenster->BAnleitungMmo.Lines().size(), 14);
    QCOMPARE(Fenster->BAnleitungMmo.Lines().at(7), QStringLiteral("3. Sonntags braucht "));
    QCOMPARE(Fenster->TarifwaehlerRGrp.Item(2)->text(), QStringLiteral("Tourist            4  €."));

    // The tray takes no clicks before the first coin.
    Klicken(Fenster->AusgabeImg);
    // A click that had been handled would have changed the display or caused a wait; the disabled
    // tray does neither.
    QCOMPARE(Fenster->DisplayEdt.text(), QStringLiteral(" Bitte Tarif wählen "));
    QVERIFY(Pause->Wartezeiten.empty());
    QVERIFY(!Fenster->AusgabeImg.isEnabled());
}

void TFensterTest::tabfolgeWieImLayout()
{
    // From the window itself, as the focus stands when no control has it; the slot is disabled.
    Fenster->setFocus();
    // There are three tab stops, so the fourth key press shows that the order wraps round to the
    // first. The disabled slot is left out.
    std::vector<QWidget*> folge;
    for (int taste = 0; taste < 4; ++taste) {
        // keyClick delivers to the widget it is given and does not look up the focus itself, so
        // the current focus widget is fetched anew for each press.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        folge.push_back(QApplication::focusWidget());
    }
    const std::vector<QWidget*> erwartet = {Fenster->TarifwaehlerRGrp.Item(0), &Fenster->DisplayEdt,
            &Fenster->BAnleitungMmo, Fenster->TarifwaehlerRGrp.Item(0)};
    QCOMPARE(folge, erwartet);
    Fenster->setFocus();
    // Going backwards from the window enters the same ring at its other end, the instructions.
    QTest::keyClick(Fenster.get(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), &Fenster->BAnleitungMmo);

    // Choosing a tariff enables the slot and moves the focus into it. The next stop after the slot
    // is the display.
    TarifWaehlen(0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), &Fenster->DisplayEdt);
}

void TFensterTest::gesperrterSchlitzGibtFokusAnDasFenster_data()
{
    // The control whose click locks the slot again: a coin that completes the sale, "C", or the
    // tray.
    QTest::addColumn<QString>("ende");
    QTest::newRow("Verkauf") << "FuenfzigerBtn";
    QTest::newRow("C") << "CancelSpBtn";
    QTest::newRow("Ausgabe") << "AusgabeImg";
}

void TFensterTest::gesperrterSchlitzGibtFokusAnDasFenster()
{
    QFETCH(QString, ende);
    // A coin put in without a tariff and handed back by "C" leaves both "C" and the tray ready for
    // clicks. Without this step two of the three rows would click on a disabled control.
    Klicken(Fenster->ZehnerBtn);
    Klicken(Fenster->CancelSpBtn);
    // This tariff costs 50 cents, so the 50-cent coin of the first row pays it exactly and ends
    // the sale.
    TarifWaehlen(1);
    QVERIFY(Fenster->MuenzEinwurfEdt.hasFocus());
    Klicken(*Fenster->findChild<QWidget*>(ende));

    QVERIFY(!Fenster->MuenzEinwurfEdt.isEnabled());
    // Qt by itself would move the focus on to another control when the focused one is disabled;
    // here it has to rest on the window.
    QCOMPARE(QApplication::focusWidget(), Fenster.get());
    // Tab moves on from the window as laid out: to the tariff group.
    QTest::keyClick(Fenster.get(), Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->parentWidget(), &Fenster->TarifwaehlerRGrp);
}

void TFensterTest::ganzerVerkaufEineFahrtMitFuenfzigCent()
{
    TarifWaehlen(0);
    QVERIFY(Fenster->Verkaufsstand().TarifGewaehlt());
    QCOMPARE(Fenster->TarifwaehlerRGrp.ItemIndex(), 0);
    QCOMPARE(Fenster->Verkaufsstand().Restbetrag(), 20);
    QCOMPARE(Fenster->FSBezeichnungLbl.text(), QStringLiteral("Eine Fahrt"));
    QCOMPARE(Fenster->FSPreisLbl.text(), Preistext(20));
    QCOMPARE(Fenster->DisplayEdt.text(), Anzeigetext(20));
    QVERIFY(Fenster->MuenzEinwurfEdt.isEnabled());
    QVERIFY(Fenster->MuenzEinwurfEdt.hasFocus());
    QVERIFY(!Fenster->FscheinPnl.isVisible());
    // The slot takes one typed character, and nothing reacts to it.
    QTest::keyClicks(&Fenster->MuenzEinwurfEdt, QStringLiteral("ab"));
    QCOMPARE(Fenster->MuenzEinwurfEdt.text(), QStringLiteral("a"));
    QVERIFY(Pause->Wartezeiten.empty());

    std::vector<QString> anzeigen;
    Pause->BeimWarten = [&](std::int32_t n) {
        if (n == 1)
            anzeigen.push_back(Fenster->DisplayEdt.text());
    };
    Klicken(Fenster->FuenfzigerBtn);

    std::vector<std::int32_t> erwartet(std::size_t(Einrollweite), Rolltakt);
    erwartet.insert(erwartet.end(), 99, 1);
    erwartet.insert(erwartet.end(), 2, Auslegepause);
    QCOMPARE(Pause->Wartezeiten, erwartet);
    // The display shows the change owed while the ticket slides out.
    QCOMPARE(anzeigen.front(), Anzeigetext(-30));
    const std::vector<TKlang> klaenge = {{TKlangart::Ton, 800, 100},
            {TKlangart::Standardklang, 0, 0}, {TKlangart::Standardklang, 0, 0}};
    QCOMPARE(Klaenge->Klaenge, klaenge);

    const TMuenzen wechselgeld = Inhalt(Fenster->Verkaufsstand().Ausgabe());
    QCOMPARE(wechselgeld.size(), 2u);
    QVERIFY(IstEin<TZwanziger>(wechselgeld[0]));
    QVERIFY(IstEin<TZehner>(wechselgeld[1]));
    QCOMPARE(wechselgeld[0]->GetBild().GetX(), 0);
    QCOMPARE(wechselgeld[1]->GetBild().GetX(), 65);
    QVERIFY(Fenster->Verkaufsstand().Eingabe().IstLeer());

    // Idle again, with the ticket and the change in the open flap.
    QVERIFY(!Fenster->Verkaufsstand().TarifGewaehlt());
    QCOMPARE(Fenster->DisplayEdt.text(), QStringLiteral(" Bitte Tarif wählen "));
    QCOMPARE(Fenster->TarifwaehlerRGrp.ItemIndex(), -1);
    QVERIFY(!Fenster->MuenzEinwurfEdt.isEnabled());
    QVERIFY(!Fenster->CancelSpBtn.isEnabled());
    QCOMPARE(Fenster->Verkaufsstand().Fahrschein().GetPreis(), 0);
    QVERIFY(Fenster->FscheinPnl.isVisible());
    QCOMPARE(Fenster->FscheinPnl.y(), 12);
    QCOMPARE(Fenster->FSBezeichnungLbl.text(), QStringLiteral("Eine Fahrt"));
    QCOMPARE(Fenster->AusgabeklappePnl.Color(), clBtnFace);
    QCOMPARE(Zeichenflaeche.data(), &Fenster->AusgabeImg);
    const QImage& ausgabe = Fenster->AusgabeImg.Picture();
    QCOMPARE(ausgabe.pixel(33, 58 + 33),
            wechselgeld[0]->GetBild().GetBitmap().Image().pixel(33, 33));
    QCOMPARE(ausgabe.pixel(65 + 30, 63 + 30),
            wechselgeld[1]->GetBild().GetBitmap().Image().pixel(30, 30));
    QCOMPARE(Pixel(Fenster->AusgabeImg, 300, 20), AlsQColor(clBtnFace));
    // The pictures are drawn on the tray's own colour, so no coin shows a square around it.
    QCOMPARE(Pixel(Fenster->AusgabeImg, 0, 58), AlsQColor(clBtnFace));
    QCOMPARE(Pixel(Fenster->AusgabeImg, 65 + 59, 63), AlsQColor(clBtnFace));

    Klicken(Fenster->AusgabeImg);
    QVERIFY(Fenster->Verkaufsstand().Ausgabe().IstLeer());
    QCOMPARE(Fenster->AusgabeklappePnl.Color(), clMedGray);
    QVERIFY(ZeigtNurFarbe(Fenster->AusgabeImg, clMedGray));
    QVERIFY(!Fenster->CancelSpBtn.isEnabled());
    QVERIFY(Fenster->FscheinPnl.isVisible());
    Klicken(Fenster->FscheinPnl);
    QVERIFY(!Fenster->FscheinPnl.isVisible());
}

void TFensterTest::genaueZahlungGibtKeinWechselgeld()
{
    TarifWaehlen(1);
    QCOMPARE(Fenster->FSBezeichnungLbl.text(), QStringLiteral("Hin u. Zurück"));
    Klicken(Fenster->FuenfzigerBtn);
    QVERIFY(Fenster->Verkaufsstand().Ausgabe().IstLeer());
    QVERIFY(Fenster->FscheinPnl.isVisible());
    QCOMPARE(Fenster->AusgabeklappePnl.Color(), clBtnFace);
    QVERIFY(ZeigtNurFarbe(Fenster->AusgabeImg, clBtnFace));
    QCOMPARE(Standardklaenge(), 0);
    QCOMPARE(Fenster->DisplayEdt.text(), QStringLiteral(" Bitte Tarif wählen "));
}

void TFensterTest::zahlenInSchrittenZeigtRestbetrag()
{
    TarifWaehlen(2);
    Klicken(Fenster->ZweiEuBtn);
    QCOMPARE(Fenster->DisplayEdt.text(), Anzeigetext(200));
    QVERIFY(Fenster->CancelSpBtn.isEnabled());
    Klicken(Fenster->EinEuBtn);
    QCOMPARE(Fenster->DisplayEdt.text(), Anzeigetext(100));
    QCOMPARE(Fenster->Verkaufsstand().Eingabe().GetAnzahl(), 2);
    Klicken(Fenster->ZweiEuBtn);
    const TMuenzen wechselgeld = Inhalt(Fenster->Verkaufsstand().Ausgabe());
    QCOMPARE(wechselgeld.size(), 1u);
    QVERIFY(IstEin<TEinEuro>(wechselgeld[0]));
    QCOMPARE(wechselgeld[0]->GetBild().GetX(), 0);
    QVERIFY(Fenster->Verkaufsstand().Eingabe().IstLeer());
    QVERIFY(!Fenster->CancelSpBtn.isEnabled());
}

void TFensterTest::falschgeldWirdNieGezaehlt()
{
    // A cancel leaves a coin in the open tray, which the counterfeit's fall paints over.
    Klicken(Fenster->ZehnerBtn);
    Klicken(Fenster->CancelSpBtn);
    TarifWaehlen(2);
    Klicken(Fenster->FuenfzigerBtn);
    const QString anzeige = Fenster->DisplayEdt.text();
    Klaenge->Klaenge.clear();
    Pause->Wartezeiten.clear();
    QColor klappeBeimFall;
    Pause->BeimWarten = [&](std::int32_t n) {
        if (n == 5 && !klappeBeimFall.isValid())
            klappeBeimFall = AlsQColor(Fenster->AusgabeklappePnl.Color());
    };

    Klicken(Fenster->FFuffzigBtn);

    QCOMPARE(Fenster->Verkaufsstand().Eingabe().GetAnzahl(), 1);
    QCOMPARE(Fenster->Verkaufsstand().Restbetrag(), 350);
    QCOMPARE(Fenster->DisplayEdt.text(), anzeige);
    QVERIFY(Fenster->CancelSpBtn.isEnabled());
    QVERIFY(Fenster->Verkaufsstand().TarifGewaehlt());
    QCOMPARE(Standardklaenge(), 2);
    QCOMPARE(Klaenge->Klaenge.size(), 2u);
    QCOMPARE(std::count(Pause->Wartezeiten.begin(), Pause->Wartezeiten.end(), 5), 110);
    QCOMPARE(klappeBeimFall, AlsQColor(clBtnFace));
    QCOMPARE(Fenster->AusgabeklappePnl.Color(), clMedGray);
    QVERIFY(ZeigtNurFarbe(Fenster->AusgabeImg, clMedGray));
    QCOMPARE(Zeichenflaeche.data(), &Fenster->EinwurfImg);
}

void TFensterTest::muenzeOhneTarifSperrtKlappeBisC()
{
    Klicken(Fenster->ZehnerBtn);
    QCOMPARE(Klaenge->Klaenge, std::vector<TKlang>({{TKlangart::Ton, 800, 100}}));
    QCOMPARE(Fenster->DisplayEdt.text(), QStringLiteral(" Bitte Tarif wählen "));
    QVERIFY(Fenster->CancelSpBtn.isEnabled());
    QVERIFY(!Fenster->AusgabeklappePnl.IstKlickbar());
    Klicken(Fenster->AusgabeImg);
    QCOMPARE(Fenster->Verkaufsstand().Eingabe().GetAnzahl(), 1);

    Klicken(Fenster->CancelSpBtn);
    const TMuenzen zurueck = Inhalt(Fenster->Verkaufsstand().Ausgabe());
    QCOMPARE(zurueck.size(), 1u);
    QVERIFY(IstEin<TZehner>(zurueck[0]));
    QCOMPARE(zurueck[0]->GetBild().GetX(), 0);
    QCOMPARE(zurueck[0]->GetBild().GetY(), 63);
    QVERIFY(Fenster->Verkaufsstand().Eingabe().IstLeer());
    QVERIFY(Fenster->AusgabeklappePnl.IstKlickbar());
    QVERIFY(Fenster->CancelSpBtn.isEnabled());
    QCOMPARE(Fenster->AusgabeklappePnl.Color(), clBtnFace);
    Klicken(Fenster->AusgabeImg);
    QVERIFY(Fenster->Verkaufsstand().Ausgabe().IstLeer());
}

void TFensterTest::zweitesCLegtMuenzenNochmalAus()
{
    Klicken(Fenster->ZehnerBtn);
    Klicken(Fenster->FuenfzigerBtn);
    Klicken(Fenster->CancelSpBtn);
    QCOMPARE(Standardklaenge(), 2);
    const TMuenzen erstesMal = Inhalt(Fenster->Verkaufsstand().Ausgabe());
    QCOMPARE(erstesMal[1]->GetBild().GetX(), 60);

    Klicken(Fenster->CancelSpBtn);
    QCOMPARE(Standardklaenge(), 4);
    QCOMPARE(Inhalt(Fenster->Verkaufsstand().Ausgabe()), erstesMal);
    QVERIFY(!Fenster->Verkaufsstand().TarifGewaehlt());
    QCOMPARE(Fenster->DisplayEdt.text(), QStringLiteral(" Bitte Tarif wählen "));
}

void TFensterTest::ausgabeKlickWaehrendVerkaufVerwirftMuenzen()
{
    TarifWaehlen(2);
    Klicken(Fenster->ZweiEuBtn);
    Klicken(Fenster->AusgabeImg);
    QVERIFY(Fenster->Verkaufsstand().Eingabe().IstLeer());
    QVERIFY(!Fenster->Verkaufsstand().TarifGewaehlt());
    QCOMPARE(Fenster->DisplayEdt.text(), QStringLiteral(" Bitte Tarif wählen "));
    QVERIFY(!Fenster->CancelSpBtn.isEnabled());
}

void TFensterTest::andererTarifWaehrendVerkaufSetztPreis()
{
    TarifWaehlen(2);
    Klicken(Fenster->EinEuBtn);
    TarifWaehlen(0);
    QVERIFY(Fenster->Verkaufsstand().Eingabe().IstLeer());
    QCOMPARE(Fenster->Verkaufsstand().Restbetrag(), 20);
    QCOMPARE(Fenster->DisplayEdt.text(), Anzeigetext(20));
    Klicken(Fenster->ZwanzigerBtn);
    QVERIFY(Fenster->Verkaufsstand().Ausgabe().IstLeer());
    QVERIFY(Fenster->FscheinPnl.isVisible());
}

void TFensterTest::tarifNachMuenzenOhneTarifLaesstKlappeGesperrt()
{
    Klicken(Fenster->ZehnerBtn);
    TarifWaehlen(0);
    QVERIFY(Fenster->Verkaufsstand().Eingabe().IstLeer());
    Klicken(Fenster->FuenfzigerBtn);
    QCOMPARE(Inhalt(Fenster->Verkaufsstand().Ausgabe()).size(), 2u);
    QVERIFY(!Fenster->AusgabeklappePnl.IstKlickbar());
    Klicken(Fenster->AusgabeImg);
    Klicken(Fenster->FscheinPnl);
    QCOMPARE(Inhalt(Fenster->Verkaufsstand().Ausgabe()).size(), 2u);
    QVERIFY(Fenster->FscheinPnl.isVisible());
}

void TFensterTest::muenzeWaehrendRollenWirdZuerstAbgerechnet()
{
    TarifWaehlen(0);
    bool eingeworfen = false;
    Pause->BeimWarten = [&](std::int32_t n) {
        if (n == 10 && !eingeworfen) {
            eingeworfen = true;
            Klicken(Fenster->FuenfzigerBtn);
        }
    };
    Klicken(Fenster->ZehnerBtn);

    // The 50-cent coin completed the sale; the 10-cent coin then counts as one without tariff.
    const TMuenzen wechselgeld = Inhalt(Fenster->Verkaufsstand().Ausgabe());
    QCOMPARE(wechselgeld.size(), 2u);
    QVERIFY(IstEin<TZwanziger>(wechselgeld[0]));
    const TMuenzen eingabe = Inhalt(Fenster->Verkaufsstand().Eingabe());
    QCOMPARE(eingabe.size(), 1u);
    QVERIFY(IstEin<TZehner>(eingabe[0]));
    QVERIFY(!Fenster->Verkaufsstand().TarifGewaehlt());
    QVERIFY(Fenster->CancelSpBtn.isEnabled());
    QVERIFY(!Fenster->AusgabeklappePnl.IstKlickbar());
}

// Clicks without end inside the rolls: the handlers nest no deeper than the floor, what waits
// above it comes in its order, and every cent is where it belongs, in the tray taken or still
// there, in the slot, or paid for a ticket.
void TFensterTest::sturmVerschachtelterKlicksBleibtUeberDemBodenUndVerliertKeinGeld()
{
    constexpr int Klicks = 100000;
    std::map<const QWidget*, int> werte;
    for (const TFensterFrm::TMuenzknopf& knopf : Fenster->Muenzknoepfe)
        werte[&knopf.Knopf] = IstFalschgeld(knopf.Art) ? 0 : knopf.Art.Neu()->GetWert();
    int eingeworfen = 0;
    int genommen = 0;
    int fahrscheine = 0;
    const QObject zuhoerer;
    connect(&Fenster->Tuer, &TEingangstuer::Genommen, &zuhoerer, [&](QWidget& Steuerelement) {
        if (const auto wert = werte.find(&Steuerelement); wert != werte.end())
            eingeworfen += wert->second;
    });
    connect(&Protokoll, &TProtokoll::Begonnen, &zuhoerer, [&](const char* Schritt) {
        const QLatin1String name(Schritt);
        if (name == QLatin1String("AusgabeLeeren"))
            genommen += Summe(Fenster->Verkaufsstand().Ausgabe());
        if (name == QLatin1String("FahrscheinAusgeben"))
            fahrscheine += Fenster->Verkaufsstand().Fahrschein().GetPreis();
    });

    // After a sale and its change, coins without a tariff, each given back by "C" and taken from
    // the tray, which keeps the lists short; most clicks come to "C" and the tray while they
    // take none, so that the storm lasts seconds. A coin that comes while a sale lays out its
    // change is kept by the machine, which is not what this counts.
    TarifWaehlen(0);
    Klicken(Fenster->ZweiEuBtn);
    QCOMPARE(fahrscheine, 20);
    QWidget* const reihe[] = {&Fenster->ZweiEuBtn, &Fenster->CancelSpBtn, &Fenster->AusgabeImg,
            &Fenster->CancelSpBtn, &Fenster->AusgabeImg, &Fenster->CancelSpBtn,
            &Fenster->AusgabeImg, &Fenster->CancelSpBtn, &Fenster->AusgabeImg,
            &Fenster->AusgabeImg};
    int geklickt = 0;
    int tiefste = 0;
    Pause->BeimWarten = [&](std::int32_t) {
        tiefste = std::max(tiefste, Fenster->Tuer.Handlertiefe());
        if (geklickt < Klicks) {
            QWidget& ziel = *reihe[geklickt % std::size(reihe)];
            ++geklickt;
            Klicken(ziel);
        }
    };
    Klicken(Fenster->ZweiEuBtn);
    QTRY_VERIFY_WITH_TIMEOUT(geklickt == Klicks && Fenster->Tuer.Wartend().empty()
                    && Fenster->Tuer.Handlertiefe() == 0,
            600000);
    Pause->BeimWarten = {};
    QCOMPARE(tiefste, TEingangstuer::Nestungsboden);
    QCOMPARE(eingeworfen,
            genommen + Summe(Fenster->Verkaufsstand().Ausgabe())
                    + Summe(Fenster->Verkaufsstand().Eingabe()) + fahrscheine);
}

void TFensterTest::tarifWaehrendFahrscheinausgabe()
{
    TarifWaehlen(0);
    bool gewaehlt = false;
    Pause->BeimWarten = [&](std::int32_t n) {
        if (n == 1 && !gewaehlt) {
            gewaehlt = true;
            TarifWaehlen(1);
        }
    };
    Klicken(Fenster->FuenfzigerBtn);

    QVERIFY(gewaehlt);
    QVERIFY(Fenster->Verkaufsstand().Ausgabe().IstLeer());
    QCOMPARE(Standardklaenge(), 0);
    QVERIFY(!Fenster->Verkaufsstand().TarifGewaehlt());
    QCOMPARE(Fenster->TarifwaehlerRGrp.ItemIndex(), -1);
    QVERIFY(Fenster->FscheinPnl.isVisible());
    QCOMPARE(Fenster->FscheinPnl.y(), 12);
    QCOMPARE(Fenster->FSBezeichnungLbl.text(), QStringLiteral("Hin u. Zurück"));
}

void TFensterTest::ausgabeKlickWaehrendAuslegenHaeltAuslegenAn()
{
    TarifWaehlen(0);
    bool genommen = false;
    Pause->BeimWarten = [&](std::int32_t n) {
        if (n == Auslegepause && !genommen) {
            genommen = true;
            Klicken(Fenster->AusgabeImg);
        }
    };
    Klicken(Fenster->FuenfzigerBtn);

    QVERIFY(genommen);
    QCOMPARE(Standardklaenge(), 1);
    QCOMPARE(std::count(Pause->Wartezeiten.begin(), Pause->Wartezeiten.end(), Auslegepause), 1);
    QVERIFY(Fenster->Verkaufsstand().Ausgabe().IstLeer());
    // Nothing was drawn after the coins were taken.
    QVERIFY(ZeigtNurFarbe(Fenster->AusgabeImg, clMedGray));
}

void TFensterTest::cWaehrendAuslegenStuerztNicht()
{
    Klicken(Fenster->ZehnerBtn);
    Klicken(Fenster->ZwanzigerBtn);
    int nochmal = 0;
    Pause->BeimWarten = [&](std::int32_t n) {
        if (n == Auslegepause && nochmal++ < 3)
            Klicken(Fenster->CancelSpBtn);
    };
    Klicken(Fenster->CancelSpBtn);
    Pause->BeimWarten = nullptr;

    // Each nested "C" hands back the coins that the outer one has not yet taken from Eingabe,
    // so the tray lists the same two coins several times.
    const TMuenzen zurueck = Inhalt(Fenster->Verkaufsstand().Ausgabe());
    QCOMPARE(zurueck.size(), 8u);
    QCOMPARE(std::set<std::shared_ptr<TMuenze>>(zurueck.begin(), zurueck.end()).size(), 2u);
    QVERIFY(Fenster->Verkaufsstand().Eingabe().IstLeer());
    QVERIFY(Fenster->AusgabeklappePnl.IstKlickbar());
    Klicken(Fenster->AusgabeImg);
    QVERIFY(Fenster->Verkaufsstand().Ausgabe().IstLeer());
}

void TFensterTest::cImWiederholtenAuslegenLegtKeineMuenzeDoppeltAus_data()
{
    QTest::addColumn<int>("anzahl");
    QTest::addColumn<int>("nachMuenze");
    // The table holds 1 + 2 + 3 + 4 = 10 rows. nachMuenze stops at anzahl because the interrupted
    // lay-out makes one pause per coin and has no later one to click in.
    for (int anzahl = 1; anzahl <= 4; ++anzahl)
        for (int nachMuenze = 1; nachMuenze <= anzahl; ++nachMuenze)
            QTest::addRow("%d Münzen, nach der %d.", anzahl, nachMuenze) << anzahl << nachMuenze;
}

void TFensterTest::cImWiederholtenAuslegenLegtKeineMuenzeDoppeltAus()
{
    QFETCH(int, anzahl);
    QFETCH(int, nachMuenze);
    for (int muenze = 0; muenze < anzahl; ++muenze)
        Klicken(Fenster->ZehnerBtn);
    Klicken(Fenster->CancelSpBtn);
    Klaenge->Klaenge.clear();
    Pause->Wartezeiten.clear();
    int pausen = 0;
    Pause->BeimWarten = [&](std::int32_t n) {
        if (n == Auslegepause && ++pausen == nachMuenze)
            Klicken(Fenster->CancelSpBtn);
    };
    // The coins lie in the tray; "C" lays them out again, and a third "C" in one of its pauses.
    Klicken(Fenster->CancelSpBtn);
    Pause->BeimWarten = nullptr;

    // The interrupted lay-out drew its first coins; the nested one drew all of them, and the
    // interrupted one stops there.
    QCOMPARE(Standardklaenge(), nachMuenze + anzahl);
    QCOMPARE(Pause->Wartezeiten,
            std::vector<std::int32_t>(std::size_t(nachMuenze + anzahl), Auslegepause));
    const TMuenzen ausgabe = Inhalt(Fenster->Verkaufsstand().Ausgabe());
    QCOMPARE(int(ausgabe.size()), anzahl);
    for (int platz = 0; platz < anzahl; ++platz)
        QCOMPARE(ausgabe[std::size_t(platz)]->GetBild().GetX(), 60 * platz);
}

void TFensterTest::verkaufWaehrendAuslegenBeendetDasUnterbrocheneAuslegen()
{
    Klicken(Fenster->ZehnerBtn);
    Klicken(Fenster->ZwanzigerBtn);
    Klaenge->Klaenge.clear();
    bool verkauft = false;
    Pause->BeimWarten = [&](std::int32_t n) {
        if (n == Auslegepause && !verkauft) {
            verkauft = true;
            TarifWaehlen(0);
            Klicken(Fenster->FuenfzigerBtn);
        }
    };
    Klicken(Fenster->CancelSpBtn);
    Pause->BeimWarten = nullptr;

    // The first handed-back coin, then the nested sale's change; the interrupted lay-out of
    // "C" stops, as its list is gone.
    QVERIFY(verkauft);
    QCOMPARE(Standardklaenge(), 3);
    const TMuenzen wechselgeld = Inhalt(Fenster->Verkaufsstand().Ausgabe());
    QCOMPARE(wechselgeld.size(), 2u);
    QVERIFY(IstEin<TZwanziger>(wechselgeld[0]));
    QVERIFY(IstEin<TZehner>(wechselgeld[1]));
    QCOMPARE(wechselgeld[0]->GetBild().GetX(), 0);
    QCOMPARE(wechselgeld[1]->GetBild().GetX(), 65);
    // The tray shows each change coin once, where the nested sale laid it.
    QImage erwartet(Fenster->AusgabeImg.Picture().size(), QImage::Format_RGB32);
    erwartet.fill(AlsQColor(clBtnFace));
    QPainter maler(&erwartet);
    for (const auto& muenze : wechselgeld)
        maler.drawImage(muenze->GetBild().GetX(), muenze->GetBild().GetY(),
                muenze->GetBild().GetBitmap().Image());
    maler.end();
    QCOMPARE(Fenster->AusgabeImg.Picture().convertToFormat(QImage::Format_RGB32), erwartet);
}

void TFensterTest::muenzenWerdenFreigegeben()
{
    TarifWaehlen(0);
    std::weak_ptr<TMuenze> bezahlt;
    bool erfasst = false;
    Pause->BeimWarten = [&](std::int32_t n) {
        if (n == 1 && !erfasst) {
            erfasst = true;
            bezahlt = Inhalt(Fenster->Verkaufsstand().Eingabe()).front();
        }
    };
    Klicken(Fenster->FuenfzigerBtn);
    Pause->BeimWarten = nullptr;
    QVERIFY(erfasst);
    QVERIFY(bezahlt.expired());
    const std::weak_ptr<TMuenze> wechselgeld = Inhalt(Fenster->Verkaufsstand().Ausgabe()).front();
    QVERIFY(!wechselgeld.expired());
    Klicken(Fenster->AusgabeImg);
    QVERIFY(wechselgeld.expired());

    Klicken(Fenster->ZehnerBtn);
    const std::weak_ptr<TMuenze> ohneTarif = Inhalt(Fenster->Verkaufsstand().Eingabe()).front();
    TarifWaehlen(1);
    QVERIFY(ohneTarif.expired());
}

void TFensterTest::schliessenZeigtAusserBetriebUndWartungstext()
{
    QTemporaryDir ordner;
    QFile datei(ordner.filePath(QStringLiteral("wartung.txt")));
    // The literal below is split after \xDF because a hex escape takes all hex digits that follow,
    // and the next letter, e, is one.
    QVERIFY(datei.open(QIODevice::WriteOnly));
    // Windows-1252, as an old notice may be written, with Windows line endings.
    datei.write("Au\xDF"
                "er Betrieb\r\nBitte sp\xE4"
                "ter\r\n");
    // Closing writes the buffered text to disk before the window reads it.
    datei.close();
    // The notice is looked up relative to the working directory, which this object redirects for
    // as long as it lives.
    const TArbeitsverzeichnis arbeitsverzeichnis(ordner.path());

    // From idle the whole closing sequence runs inside close(), including the notice's wait, so
    // the window is already hidden when the call returns.
    QVERIFY(Fenster->close());
    QVERIFY(!Fenster->isVisible());
    QCOMPARE(Fenster->DisplayEdt.text(), QStringLiteral(" Ausser Betrieb "));
    QCOMPARE(Fenster->DisplayEdt.palette().color(QPalette::Text), AlsQColor(clRed));
    // The umlauts are decoded, and the final line break adds no empty third line.
    QCOMPARE(Fenster->BAnleitungMmo.Lines(), QStringList({"Außer Betrieb", "Bitte später"}));
    QVERIFY(Fenster->BAnleitungMmo.font().bold());
    QCOMPARE(Fenster->BAnleitungMmo.font().pixelSize(), 11);
    QCOMPARE(Pause->Wartezeiten, std::vector<std::int32_t>({Schliessverzoegerung}));
}

void TFensterTest::schliessenOhneWartungstextMeldetUndSchliesst()
{
    QTemporaryDir leer;
    const TArbeitsverzeichnis arbeitsverzeichnis(leer.path());

    QVERIFY(Fenster->close());
    // The missing notice is reported once but does not stop the closing: the notice's wait still
    // takes place, and the instructions keep their 14 lines.
    QCOMPARE(Fehler->Meldungen.size(), 1);
    QVERIFY(Fehler->Meldungen.front().contains(QStringLiteral("wartung.txt")));
    Fehler->Meldungen.clear();
    QCOMPARE(Fenster->BAnleitungMmo.Lines().size(), 14);
    QCOMPARE(Fenster->DisplayEdt.text(), QStringLiteral(" Ausser Betrieb "));
    QCOMPARE(Pause->Wartezeiten, std::vector<std::int32_t>({Schliessverzoegerung}));
}

void TFensterTest::schliessenWaehrendMuenzeRolltLaesstSieOhnePauseUndKlangAuslaufen()
{
    TarifWaehlen(0);
    int schritte = 0;
    Pause->BeimWarten = [&](std::int32_t n) {
        if (n == 10 && ++schritte == 5)
            QVERIFY(!Fenster->close());
    };
    const TMalprotokoll gemalt(*Fenster);
    Klicken(Fenster->ZehnerBtn);

    QVERIFY(!Fenster->isVisible());
    // The notice's delay was the last: the roll ended without its remaining 75 steps, and the
    // coin was accepted without its tone.
    std::vector<std::int32_t> erwartet(5, 10);
    erwartet.push_back(Schliessverzoegerung);
    QCOMPARE(Pause->Wartezeiten, erwartet);
    QVERIFY(Klaenge->Klaenge.empty());
    QCOMPARE(gemalt.Anzeige, QStringLiteral(" Ausser Betrieb "));
    QCOMPARE(gemalt.NachDemHinweis, 0);
    // The handler ran to its end: the coin is accounted, and nothing but its list holds it.
    QCOMPARE(Fenster->Verkaufsstand().Restbetrag(), 10);
    std::weak_ptr<TMuenze> gerollt;
    {
        const TMuenzen eingabe = Inhalt(Fenster->Verkaufsstand().Eingabe());
        QCOMPARE(eingabe.size(), 1u);
        gerollt = eingabe.front();
    }
    // The tray's handler empties both lists.
    Fenster->AusgabeImgClick();
    QVERIFY(gerollt.expired());
}

void TFensterTest::schliessenWaehrendAuslegenLaesstFensterBisZumEndeStehen()
{
    Klicken(Fenster->ZehnerBtn);
    Klicken(Fenster->ZwanzigerBtn);
    Klicken(Fenster->FuenferBtn);
    Pause->Wartezeiten.clear();
    bool sichtbar = false;
    Pause->BeimWarten = [&](std::int32_t n) {
        if (n == Auslegepause)
            QVERIFY(!Fenster->close());
        if (n == Schliessverzoegerung)
            sichtbar = Fenster->isVisible()
                    && Fenster->DisplayEdt.text() == QStringLiteral(" Ausser Betrieb ");
    };
    Klicken(Fenster->CancelSpBtn);

    // The notice stood in the window; then the lay-out ran to its end without a pause or a
    // sound, and the window closed.
    QVERIFY(sichtbar);
    QCOMPARE(Pause->Wartezeiten, std::vector<std::int32_t>({Auslegepause, Schliessverzoegerung}));
    QCOMPARE(Standardklaenge(), 1);
    const TMuenzen zurueck = Inhalt(Fenster->Verkaufsstand().Ausgabe());
    QCOMPARE(zurueck.size(), 3u);
    QCOMPARE(zurueck[2]->GetBild().GetX(), 60 + 65);
    QVERIFY(Fenster->Verkaufsstand().Eingabe().IstLeer());
    QVERIFY(!Fenster->isVisible());
}

void TFensterTest::ausserBetriebNimmtKeineEingabeMehr_data()
{
    // A row either names a control to click and has -1 as its tariff, or has a tariff index and an
    // empty name.
    QTest::addColumn<QString>("ziel");
    QTest::addColumn<int>("tarif");
    for (const char* knopf :
            {"FuenferBtn", "ZehnerBtn", "ZwanzigerBtn", "FFuffzigBtn", "FuenfzigerBtn", "EinEuBtn",
                    "ZweiEuBtn", "CancelSpBtn", "AusgabeImg", "FscheinPnl"})
        QTest::newRow(knopf) << knopf << -1;
    for (int tarif = 0; tarif < 3; ++tarif)
        QTest::addRow("Tarif %d", tarif) << QString() << tarif;
}

// A "C" has left a coin in the open tray, so that the tray and "C" would take clicks, and a sale
// has left its ticket: a click on any control or a key during the notice does nothing.
void TFensterTest::ausserBetriebNimmtKeineEingabeMehr()
{
    QFETCH(QString, ziel);
    QFETCH(int, tarif);
    TarifWaehlen(1);
    Klicken(Fenster->FuenfzigerBtn);
    Klicken(Fenster->ZehnerBtn);
    Klicken(Fenster->CancelSpBtn);
    QVERIFY(Fenster->FscheinPnl.isVisible());
    Klaenge->Klaenge.clear();
    Pause->Wartezeiten.clear();
    Pause->BeimWarten = [&](std::int32_t n) {
        if (n != Schliessverzoegerung)
            return;
        if (tarif >= 0)
            TarifWaehlen(tarif);
        else
            Klicken(*Fenster->findChild<QWidget*>(ziel));
        QTest::keyClick(Fenster.get(), Qt::Key_Space);
    };
    QVERIFY(Fenster->close());

    QCOMPARE(Pause->Wartezeiten, std::vector<std::int32_t>({Schliessverzoegerung}));
    QVERIFY(Klaenge->Klaenge.empty());
    QCOMPARE(Fenster->TarifwaehlerRGrp.ItemIndex(), -1);
    QCOMPARE(Inhalt(Fenster->Verkaufsstand().Ausgabe()).size(), 1u);
    QVERIFY(!Fenster->FscheinPnl.isHidden());
    QCOMPARE(Fenster->DisplayEdt.text(), QStringLiteral(" Ausser Betrieb "));
}

void TFensterTest::zweiteSchliessanfrageBleibtOhneFolgen_data()
{
    QTest::addColumn<bool>("waehrendRollen");
    QTest::addColumn<bool>("vomFenstersystem");
    QTest::newRow("im Leerlauf, close()") << false << false;
    QTest::newRow("im Leerlauf, Fenstersystem") << false << true;
    QTest::newRow("beim Rollen, close()") << true << false;
    QTest::newRow("beim Rollen, Fenstersystem") << true << true;
}

// The machine is already going out of service: a further request runs no second closing
// sequence, whether the program or the window system sends it.
void TFensterTest::zweiteSchliessanfrageBleibtOhneFolgen()
{
    QFETCH(bool, waehrendRollen);
    QFETCH(bool, vomFenstersystem);
    // Counts the close requests made and so also tells which one is due: at 0 the first is sent
    // during the roll, at 1 the second during the notice. At 2 the hook does nothing more.
    int anfragen = 0;
    Pause->BeimWarten = [&](std::int32_t n) {
        if (n == 10 && anfragen == 0) {
            ++anfragen;
            QVERIFY(!Fenster->close());
        } else if (n == Schliessverzoegerung && anfragen == 1) {
            ++anfragen;
            if (vomFenstersystem) {
                // An event sent to the window's QWindow takes the route of a request from the
                // window system, which does not start with a call of QWidget::close().
                QCloseEvent anfrage;
                QCoreApplication::sendEvent(Fenster->windowHandle(), &anfrage);
            } else {
                Fenster->close();
            }
        }
    };
    if (waehrendRollen) {
        Klicken(Fenster->ZehnerBtn);
    } else {
        // From idle the close() below is the first request, so the hook starts with the second.
        anfragen = 1;
        QVERIFY(Fenster->close());
    }

    QCOMPARE(anfragen, 2);
    // A second closing sequence would show up as another wait for the notice.
    QCOMPARE(std::count(Pause->Wartezeiten.begin(), Pause->Wartezeiten.end(), Schliessverzoegerung),
            1);
    QVERIFY(!Fenster->isVisible());
}

// With the real pause: a close request 50 ms into a pause of the lay-out, which would last
// 450 ms more; once the notice has been shown for its 1.5 s the window closes at once.
void TFensterTest::ausserBetriebBeendetAuchDieLaufendePause()
{
    Klicken(Fenster->ZehnerBtn);
    Klicken(Fenster->ZwanzigerBtn);
    Klicken(Fenster->CancelSpBtn);
    const auto echtePause = Zeit.SetPause({});
    std::optional<std::chrono::steady_clock::time_point> hinweisEnde;
    const QMetaObject::Connection beobachter = QObject::connect(
            &Zeit, &TZeit::Gewartet, [&](TZeit::TWartephase Phase, std::int32_t n, std::int32_t) {
                if (n == Schliessverzoegerung && Phase == TZeit::TWartephase::Ende)
                    hinweisEnde = std::chrono::steady_clock::now();
            });
    const auto zurueck = qScopeGuard([&] { QObject::disconnect(beobachter); });
    // As the window system's request comes: as the user's input, whose handler's time the
    // interrupted pause does not count.
    QTimer::singleShot(
            50, Fenster.get(), [this] { Application->Ausloesen([this] { Fenster->close(); }); });
    Klicken(Fenster->CancelSpBtn);
    const auto geschlossen = std::chrono::steady_clock::now();

    QVERIFY(hinweisEnde);
    QVERIFY(!Fenster->isVisible());
    QVERIFY2(geschlossen - *hinweisEnde < std::chrono::milliseconds(200),
            qPrintable(QStringLiteral("%1 ms nach dem Hinweis")
                               .arg(std::chrono::duration<double, std::milli>(
                                       geschlossen - *hinweisEnde)
                                               .count())));
    // The lay-out ran to its end: the second coin lies at its place.
    QCOMPARE(Inhalt(Fenster->Verkaufsstand().Ausgabe()).at(1)->GetBild().GetX(), 60);
}

// An error while the interrupted handlers run out is reported, and its report, which handles
// events as a message box does, paints nothing of what they change: the front shows the
// out-of-service state until the window closes.
void TFensterTest::fehlerImAuslaufenLaesstAusserBetriebStehen()
{
    TarifWaehlen(0);
    QTemporaryDir leer;
    std::optional<TArbeitsverzeichnis> ohneBilder;
    int schritte = 0;
    Pause->BeimWarten = [&](std::int32_t n) {
        if (n == 10 && ++schritte == 5) {
            QVERIFY(!Fenster->close());
            // The change cannot be made without the coin pictures.
            ohneBilder.emplace(leer.path());
        }
    };
    const auto bericht = Application->SetFehlerbericht([this](const QString& Meldung) {
        Fehler->Meldungen.append(Meldung);
        TApplication::ProcessMessages();
    });
    const TMalprotokoll gemalt(*Fenster);
    Klicken(Fenster->FuenfzigerBtn);
    ohneBilder.reset();

    QCOMPARE(Fehler->Meldungen.size(), 1);
    QVERIFY(Fehler->Meldungen.front().contains(QStringLiteral("Bilder/")));
    Fehler->Meldungen.clear();
    QCOMPARE(Fenster->DisplayEdt.text(), Anzeigetext(-30));
    QCOMPARE(gemalt.Anzeige, QStringLiteral(" Ausser Betrieb "));
    QCOMPARE(gemalt.NachDemHinweis, 0);
    QVERIFY(!Fenster->isVisible());
}

void TFensterTest::fehlendesMuenzbildVerhindertStart()
{
    QTemporaryDir leer;
    const TArbeitsverzeichnis arbeitsverzeichnis(leer.path());
    QString meldung;
    try {
        // The constructor loads the coin pictures and throws at the first one missing, the 5-cent
        // coin, so no half-built window remains.
        TFensterFrm ohneBilder;
    } catch (const Exception& fehler) {
        meldung = fehler.Message();
    }
    QVERIFY(meldung.contains(QStringLiteral("Bilder/5-cent.bmp")));
}

void TFensterTest::fehlendesMuenzbildVerliertDenKlick()
{
    TarifWaehlen(0);
    {
        QTemporaryDir leer;
        const TArbeitsverzeichnis arbeitsverzeichnis(leer.path());
        Klicken(Fenster->ZehnerBtn);
    }
    QCOMPARE(Fehler->Meldungen.size(), 1);
    QVERIFY(Fehler->Meldungen.front().contains(QStringLiteral("Bilder/10-cent.bmp")));
    Fehler->Meldungen.clear();
    QVERIFY(Pause->Wartezeiten.empty());
    QVERIFY(Fenster->Verkaufsstand().Eingabe().IstLeer());
    QCOMPARE(Fenster->DisplayEdt.text(), Anzeigetext(20));

    // The machine goes on working.
    Klicken(Fenster->ZwanzigerBtn);
    QVERIFY(Fenster->FscheinPnl.isVisible());
}

// The test class is declared in this source file and not in a header, so the code that moc
// generates for its slots has to be included here, after the class.
QUENDRIX_TEST_MAIN(TFensterTest)
#include "tst_uFenster.moc"
