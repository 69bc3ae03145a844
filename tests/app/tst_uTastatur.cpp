// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fensterhilfe.h"
#include "Muenzhilfe.h"
#include "uFschein.h"
#include "uGeldtext.h"
#include "uMuenzarten.h"
#include "uMuenze.h"
#include "uMuenzliste.h"
#include <QRadioButton>
#include <QTest>
#include <vector>

// The front driven by the keys alone, as a user without a mouse drives it, at zero delay; and
// the front without keyboard operation, which takes the focus only as laid out.
class TTastaturTest : public QObject, protected TFensterpruefung
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void ohneTastaturbedienungNehmenSieKeinenFokus_data();
    void ohneTastaturbedienungNehmenSieKeinenFokus();
    void eingabeWaehltErstMitTastaturbedienung();
    void tabErreichtGenauWasEinKlickErreicht_data();
    void tabErreichtGenauWasEinKlickErreicht();
    void ganzerVerkaufMitTasten();
    void cMitMuenzenGibtSieZurueck();
    void falschgeldMitTastenWirdNieGezaehlt();
    void gesperrtesSteuerelementGibtFokusWeiter();
    void tastenWaehrendDesRollensWieKlicks();
    void ausgeschaltetGibtFokusAbUndFolgtDemLayout();

private:
    // Presses a key where the focus is, as the keyboard does.
    void Taste(Qt::Key Taste, Qt::KeyboardModifiers Umschalter = Qt::NoModifier);
    // Tabs on until the control has the focus; fails after a whole round without it.
    void TabBis(QWidget& Ziel, Qt::KeyboardModifiers Umschalter = Qt::NoModifier);
    QWidget& Steuerelement(const QString& Name);
    QStringList Ausgabe() const;
};

namespace {
// The objects' names, for the radio items their texts' first words.
QString Name(const QWidget* Steuerelement)
{
    if (const auto* item = qobject_cast<const QRadioButton*>(Steuerelement))
        return item->text().section(QLatin1Char(' '), 0, 0);
    return Steuerelement ? Steuerelement->objectName() : QStringLiteral("(keiner)");
}
} // namespace

// Each test switches the keyboard on itself; the window starts without, as the program does.
void TTastaturTest::init()
{
    Aufbauen();
}

void TTastaturTest::cleanup()
{
    Abbauen();
}

void TTastaturTest::Taste(Qt::Key Taste, Qt::KeyboardModifiers Umschalter)
{
    QWidget* fokus = QApplication::focusWidget();
    QVERIFY(fokus);
    QTest::keyClick(fokus, Taste, Umschalter);
}

void TTastaturTest::TabBis(QWidget& Ziel, Qt::KeyboardModifiers Umschalter)
{
    for (int i = 0; i < 20 && QApplication::focusWidget() != &Ziel; ++i)
        Taste(Qt::Key_Tab, Umschalter);
    QCOMPARE(Name(QApplication::focusWidget()), Name(&Ziel));
}

QWidget& TTastaturTest::Steuerelement(const QString& Name)
{
    auto* steuerelement = Fenster->findChild<QWidget*>(Name);
    if (!steuerelement)
        qFatal("kein Steuerelement %s", qPrintable(Name));
    return *steuerelement;
}

QStringList TTastaturTest::Ausgabe() const
{
    QStringList werte;
    for (const TMuenze* muenze : MuenzenIn(Fenster->Verkaufsstand().Ausgabe()))
        werte << QString::number(muenze->GetWert());
    return werte;
}

void TTastaturTest::ohneTastaturbedienungNehmenSieKeinenFokus_data()
{
    QTest::addColumn<QString>("steuerelement");
    for (const char* name :
            {"FuenferBtn", "ZehnerBtn", "ZwanzigerBtn", "FFuffzigBtn", "FuenfzigerBtn", "EinEuBtn",
                    "ZweiEuBtn", "CancelSpBtn", "AusgabeImg", "FscheinPnl"})
        QTest::newRow(name) << name;
}

// Without keyboard operation, and switched off again, the coins, "C", the tray and the ticket
// are no tab stops, and a click does not give them the focus either.
void TTastaturTest::ohneTastaturbedienungNehmenSieKeinenFokus()
{
    QFETCH(QString, steuerelement);
    QCOMPARE(Steuerelement(steuerelement).focusPolicy(), Qt::NoFocus);
    Fenster->SetTastaturbedienung(true);
    QCOMPARE(Steuerelement(steuerelement).focusPolicy(), Qt::StrongFocus);
    Fenster->SetTastaturbedienung(false);
    QCOMPARE(Steuerelement(steuerelement).focusPolicy(), Qt::NoFocus);
}

// Enter on a tariff does nothing on the front as laid out, as on any radio button.
void TTastaturTest::eingabeWaehltErstMitTastaturbedienung()
{
    QCOMPARE(QApplication::focusWidget(), Fenster->TarifwaehlerRGrp.Item(0));
    Taste(Qt::Key_Return);
    QCOMPARE(Fenster->TarifwaehlerRGrp.ItemIndex(), -1);
    QVERIFY(!Fenster->Verkaufsstand().TarifGewaehlt());
    Fenster->SetTastaturbedienung(true);
    Taste(Qt::Key_Return);
    QCOMPARE(Fenster->TarifwaehlerRGrp.ItemIndex(), 0);
    QVERIFY(Fenster->Verkaufsstand().TarifGewaehlt());
}

void TTastaturTest::tabErreichtGenauWasEinKlickErreicht_data()
{
    QTest::addColumn<QString>("zustand");
    QTest::addColumn<QStringList>("folge");
    const QStringList muenzen = {QStringLiteral("FuenferBtn"), QStringLiteral("ZehnerBtn"),
            QStringLiteral("ZwanzigerBtn"), QStringLiteral("FFuffzigBtn"),
            QStringLiteral("FuenfzigerBtn"), QStringLiteral("EinEuBtn"),
            QStringLiteral("ZweiEuBtn")};
    const QStringList oben = {QStringLiteral("BAnleitungMmo"), QStringLiteral("DisplayEdt"),
            QStringLiteral("Einfach"), QStringLiteral("Hin-Rück"), QStringLiteral("Tourist")};
    QTest::newRow("Start: keine Schale, kein C, kein Schein") << "Start" << oben + muenzen;
    QTest::newRow("Tarif gewählt: der Einwurf")
            << "Tarif" << oben + QStringList {QStringLiteral("MuenzEinwurfEdt")} + muenzen;
    QTest::newRow("verkauft: Schale und Schein, kein C")
            << "Verkauf"
            << oben + QStringList {QStringLiteral("AusgabeImg"), QStringLiteral("FscheinPnl")}
                    + muenzen;
    QTest::newRow("Münze ohne Tarif: C, die Klappe gesperrt")
            << "ohne Tarif" << oben + QStringList {QStringLiteral("CancelSpBtn")} + muenzen;
}

// Forwards from the window itself once round and back the same way, in the front's order.
void TTastaturTest::tabErreichtGenauWasEinKlickErreicht()
{
    QFETCH(QString, zustand);
    QFETCH(QStringList, folge);
    Fenster->SetTastaturbedienung(true);
    if (zustand == QLatin1String("Tarif")) {
        TarifWaehlen(0);
    } else if (zustand == QLatin1String("Verkauf")) {
        TarifWaehlen(0);
        Klicken(Fenster->FuenfzigerBtn);
    } else if (zustand == QLatin1String("ohne Tarif")) {
        Klicken(Fenster->ZehnerBtn);
    }
    Fenster->setFocus();
    QStringList vorwaerts;
    for (qsizetype i = 0; i < folge.size() + 1; ++i) {
        Taste(Qt::Key_Tab);
        vorwaerts << Name(QApplication::focusWidget());
    }
    QCOMPARE(vorwaerts, folge + QStringList {folge.front()});
    QStringList rueckwaerts;
    for (qsizetype i = 0; i < folge.size(); ++i) {
        Taste(Qt::Key_Tab, Qt::ShiftModifier);
        rueckwaerts.prepend(Name(QApplication::focusWidget()));
    }
    QCOMPARE(rueckwaerts, folge);
}

// Tariff 0 by Space, Tab to the 50-cent coin and Space; then back to the ticket and the tray,
// which Space and Enter take.
void TTastaturTest::ganzerVerkaufMitTasten()
{
    Fenster->SetTastaturbedienung(true);
    QCOMPARE(QApplication::focusWidget(), Fenster->TarifwaehlerRGrp.Item(0));
    Taste(Qt::Key_Space);
    QCOMPARE(Fenster->TarifwaehlerRGrp.ItemIndex(), 0);
    QCOMPARE(Fenster->Verkaufsstand().Restbetrag(), 20);
    // The focus stays on the tariff; the other two, the slot and three coins lie before the
    // 50-cent coin, and neither "C" nor the empty tray nor the hidden ticket is a stop.
    QCOMPARE(QApplication::focusWidget(), Fenster->TarifwaehlerRGrp.Item(0));
    for (int i = 0; i < 8; ++i)
        Taste(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), &Fenster->FuenfzigerBtn);
    QVERIFY(Klaenge->Klaenge.empty());
    Taste(Qt::Key_Space);
    QCOMPARE(Fenster->DisplayEdt.text(), QStringLiteral(" Bitte Tarif wählen "));
    QVERIFY(Fenster->FscheinPnl.isVisible());
    QCOMPARE(Fenster->FSBezeichnungLbl.text(), QStringLiteral("Eine Fahrt"));
    QCOMPARE(Ausgabe(), (QStringList {QStringLiteral("20"), QStringLiteral("10")}));
    QCOMPARE(QApplication::focusWidget(), &Fenster->FuenfzigerBtn);

    TabBis(Fenster->FscheinPnl, Qt::ShiftModifier);
    Taste(Qt::Key_Space);
    QVERIFY(!Fenster->FscheinPnl.isVisible());
    // The ticket taken, the focus went on to the next control that works.
    QCOMPARE(QApplication::focusWidget(), &Fenster->FuenferBtn);
    TabBis(Fenster->AusgabeImg, Qt::ShiftModifier);
    Taste(Qt::Key_Return);
    QCOMPARE(Ausgabe(), QStringList());
    QCOMPARE(Fenster->AusgabeklappePnl.Color(), clMedGray);
    QVERIFY(!Fenster->CancelSpBtn.isEnabled());
}

void TTastaturTest::cMitMuenzenGibtSieZurueck()
{
    Fenster->SetTastaturbedienung(true);
    TabBis(*Fenster->TarifwaehlerRGrp.Item(2));
    Taste(Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(Fenster->Verkaufsstand().Restbetrag(), 400);
    TabBis(Fenster->EinEuBtn);
    Taste(Qt::Key_Return);
    TabBis(Fenster->ZweiEuBtn);
    Taste(Qt::Key_Space);
    QCOMPARE(Fenster->Verkaufsstand().Restbetrag(), 100);
    TabBis(Fenster->CancelSpBtn, Qt::ShiftModifier);
    Taste(Qt::Key_Space);
    QCOMPARE(Ausgabe(), (QStringList {QStringLiteral("100"), QStringLiteral("200")}));
    QCOMPARE(Fenster->DisplayEdt.text(), QStringLiteral(" Bitte Tarif wählen "));
    QVERIFY(!Fenster->Verkaufsstand().TarifGewaehlt());
    QCOMPARE(Fenster->AusgabeklappePnl.Color(), clBtnFace);
}

void TTastaturTest::falschgeldMitTastenWirdNieGezaehlt()
{
    Fenster->SetTastaturbedienung(true);
    Taste(Qt::Key_Space);
    TabBis(Fenster->FFuffzigBtn);
    Taste(Qt::Key_Space);
    QCOMPARE(Fenster->Verkaufsstand().Restbetrag(), 20);
    QCOMPARE(Summe(Fenster->Verkaufsstand().Eingabe()), 0);
    QCOMPARE(Fenster->DisplayEdt.text(), Anzeigetext(20));
    QVERIFY(!Fenster->CancelSpBtn.isEnabled());
    QCOMPARE(Fenster->AusgabeklappePnl.Color(), clMedGray);
    // The refusal sounds, but never the tone of an accepted coin.
    QVERIFY(!Klaenge->Klaenge.empty());
    for (const TKlang& klang : Klaenge->Klaenge)
        QVERIFY(!(klang.Art == TKlangart::Ton && klang.Frequenz == 800));
}

// "C" loses its use through a click on the tray: the focus goes on to the tray, the next
// control that works, and not to the window.
void TTastaturTest::gesperrtesSteuerelementGibtFokusWeiter()
{
    Fenster->SetTastaturbedienung(true);
    TabBis(Fenster->ZehnerBtn);
    Taste(Qt::Key_Space);
    QVERIFY(Fenster->CancelSpBtn.isEnabled());
    TabBis(Fenster->CancelSpBtn, Qt::ShiftModifier);
    Taste(Qt::Key_Space);
    QVERIFY(Fenster->CancelSpBtn.isEnabled());
    QCOMPARE(QApplication::focusWidget(), &Fenster->CancelSpBtn);
    Klicken(Fenster->AusgabeImg);
    QVERIFY(!Fenster->CancelSpBtn.isEnabled());
    QCOMPARE(QApplication::focusWidget(), &Fenster->AusgabeImg);
}

// Keys pressed while a coin rolls are handled nested in its delay, as clicks are: the 50-cent
// coin completes the sale first, and the 10-cent coin then counts as one without a tariff.
void TTastaturTest::tastenWaehrendDesRollensWieKlicks()
{
    Fenster->SetTastaturbedienung(true);
    Taste(Qt::Key_Space);
    TabBis(Fenster->ZehnerBtn);
    bool eingeworfen = false;
    Pause->BeimWarten = [&](std::int32_t n) {
        if (n == 10 && !eingeworfen) {
            eingeworfen = true;
            TabBis(Fenster->FuenfzigerBtn);
            Taste(Qt::Key_Return);
        }
    };
    Taste(Qt::Key_Space);
    QVERIFY(eingeworfen);
    QCOMPARE(Ausgabe(), (QStringList {QStringLiteral("20"), QStringLiteral("10")}));
    const std::vector<const TMuenze*> eingabe = MuenzenIn(Fenster->Verkaufsstand().Eingabe());
    QCOMPARE(eingabe.size(), std::size_t(1));
    QCOMPARE(eingabe.front()->GetWert(), 10);
    QVERIFY(!Fenster->Verkaufsstand().TarifGewaehlt());
    QVERIFY(Fenster->CancelSpBtn.isEnabled());
    QVERIFY(!Fenster->AusgabeklappePnl.IstKlickbar());
}

void TTastaturTest::ausgeschaltetGibtFokusAbUndFolgtDemLayout()
{
    Fenster->SetTastaturbedienung(true);
    TabBis(Fenster->ZweiEuBtn);
    Fenster->SetTastaturbedienung(false);
    QCOMPARE(QApplication::focusWidget(), Fenster.get());
    Taste(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Fenster->TarifwaehlerRGrp.Item(0));
    Taste(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), &Fenster->DisplayEdt);
}

QUENDRIX_TEST_MAIN(TTastaturTest)
#include "tst_uTastatur.moc"
