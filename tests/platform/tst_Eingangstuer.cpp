// SPDX-License-Identifier: GPL-3.0-or-later
#include "Eingangstuer.h"
#include "TPanel.h"
#include "TSpeedButton.h"
#include "Testhilfe.h"
#include "Zugang.h"
#include <QCloseEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <optional>

// The door of a window, each of its rules alone and in their order: a locked door drops every
// input but the window's own closing, a hold keeps input back in its order until it goes, the
// floor keeps input back while its handlers run, and a key held down clicks once.
class TEingangstuerTest : public QObject
{
    Q_OBJECT

private slots:
    void verschlosseneTuerHaeltNurIhrFenster();
    void verschlosseneTuerLaesstDasSchliessenDurch();
    void haltBehaeltEingabenInIhrerFolge();
    void bodenHaeltBisEinHandlerZurueckkehrt();
    void schliessenGehtVorDemWartenden();
    void riegelKommtVorHaltUndBoden();
    void gehaltenerKnopfKlicktEinmalBeimLoslassen_data();
    void gehaltenerKnopfKlicktEinmalBeimLoslassen();

private:
    // A window with a button, a panel and a line, and its door with a floor of two handlers;
    // each click of the button runs a handler, whose names are kept in their order.
    struct TFenster
    {
        explicit TFenster(int Boden = 2);

        QWidget Fenster;
        TEingangstuer Tuer;
        TSpeedButton Knopf {&Fenster};
        TPanel Panel {&Fenster};
        QLineEdit Zeile {&Fenster};
        QSignalSpy Klicks {&Knopf, &QAbstractButton::clicked};
        QStringList Genommen;
        std::vector<TEingangstuer::TBereich> Handler;
    };

    static void Klicken(TFenster& Fenster, QWidget& Ziel);
};

TEingangstuerTest::TFenster::TFenster(int Boden)
    : Tuer(Fenster, Boden)
{
    Knopf.setGeometry(10, 10, 40, 40);
    Knopf.setObjectName(QStringLiteral("Knopf"));
    Panel.setGeometry(60, 60, 40, 40);
    Zeile.setGeometry(60, 10, 100, 30);
    QObject::connect(&Tuer, &TEingangstuer::Genommen,
            [this](QWidget& Steuerelement) { Genommen.append(Steuerelement.objectName()); });
    Fenster.show();
    QVERIFY(QTest::qWaitForWindowExposed(&Fenster));
}

void TEingangstuerTest::Klicken(TFenster& Fenster, QWidget& Ziel)
{
    QTest::mouseClick(Fenster.Fenster.windowHandle(), Qt::LeftButton, {},
            Ziel.mapTo(&Fenster.Fenster, Ziel.rect().center()));
}

// A lock holds its window, with every way of input to it, and no other window; once it has
// gone, the window takes input again.
void TEingangstuerTest::verschlosseneTuerHaeltNurIhrFenster()
{
    TFenster gesperrt;
    TFenster frei;
    const auto eingeben = [](TFenster& Fenster) {
        Klicken(Fenster, Fenster.Knopf);
        Klicken(Fenster, Fenster.Zeile);
        QTest::keyClicks(&Fenster.Zeile, QStringLiteral("ab"));
    };
    {
        const TEingangstuer::TBereich riegel = gesperrt.Tuer.Verschliessen();
        QVERIFY(gesperrt.Tuer.IstVerschlossen());
        eingeben(gesperrt);
        eingeben(frei);
        QCOMPARE(gesperrt.Klicks.size(), 0);
        QVERIFY(gesperrt.Zeile.text().isEmpty());
        QVERIFY(!NimmtKlicksAn(gesperrt.Knopf));
        QVERIFY(gesperrt.Tuer.Wartend().empty());
        QCOMPARE(frei.Klicks.size(), 1);
        QCOMPARE(frei.Zeile.text(), QStringLiteral("ab"));
        QVERIFY(NimmtKlicksAn(frei.Knopf));
    }
    eingeben(gesperrt);
    QCOMPARE(gesperrt.Klicks.size(), 1);
    QCOMPARE(gesperrt.Zeile.text(), QStringLiteral("ab"));
    QVERIFY(NimmtKlicksAn(gesperrt.Knopf));
}

// Out of service the window still closes itself, and nothing waits before its close.
void TEingangstuerTest::verschlosseneTuerLaesstDasSchliessenDurch()
{
    TFenster fenster;
    const auto rueckhalt = fenster.Tuer.Zurueckhalten([](const TEingang&) { return true; });
    Klicken(fenster, fenster.Knopf);
    QCOMPARE(fenster.Tuer.Wartend().size(), std::size_t(2));
    const TEingangstuer::TBereich riegel = fenster.Tuer.Verschliessen();
    QVERIFY(fenster.Tuer.Wartend().empty());
    QCOMPARE(fenster.Tuer.Urteil(TSchliessanfrage {}), TEingangstuer::TUrteil::Einlassen);
    QCOMPARE(fenster.Tuer.Urteil(TAktion {}), TEingangstuer::TUrteil::Verwerfen);
    fenster.Fenster.close();
    QVERIFY(!fenster.Fenster.isVisible());
}

// What a hold keeps back reaches the window once the hold goes, in the order it came: the
// mouse, the keys and an action of assistive technology alike.
void TEingangstuerTest::haltBehaeltEingabenInIhrerFolge()
{
    TFenster fenster;
    QStringList folge;
    connect(&fenster.Knopf, &QAbstractButton::clicked, [&folge] { folge.append("Knopf"); });
    fenster.Zeile.setFocus();
    {
        bool halten = true;
        const auto rueckhalt
                = fenster.Tuer.Zurueckhalten([&halten](const TEingang&) { return halten; });
        Klicken(fenster, fenster.Knopf);
        QTest::keyClick(fenster.Fenster.windowHandle(), Qt::Key_X);
        Application->Ausloesen([&folge] { folge.append("Aktion"); }, &fenster.Knopf);
        QTest::qWait(20);
        QVERIFY(folge.isEmpty());
        QCOMPARE(fenster.Tuer.Wartend().size(), std::size_t(5));
        // A hold that lets go hands on at the next asking.
        halten = false;
        fenster.Tuer.Weiterreichen();
        QCOMPARE(folge, QStringList({"Knopf", "Aktion"}));
        QCOMPARE(fenster.Zeile.text(), QStringLiteral("x"));
        halten = true;
        Klicken(fenster, fenster.Knopf);
    }
    QCOMPARE(folge.size(), 2);
    QTRY_COMPARE(folge.size(), 3);
    QVERIFY(fenster.Tuer.Wartend().empty());
}

// Beyond the floor a click waits until a handler returns, and then arrives; a close request
// does not wait.
void TEingangstuerTest::bodenHaeltBisEinHandlerZurueckkehrt()
{
    TFenster fenster;
    fenster.Handler.push_back(fenster.Tuer.Handler(fenster.Knopf));
    Klicken(fenster, fenster.Knopf);
    QCOMPARE(fenster.Klicks.size(), 1);
    fenster.Handler.push_back(fenster.Tuer.Handler(fenster.Knopf));
    QCOMPARE(fenster.Tuer.Handlertiefe(), 2);
    Klicken(fenster, fenster.Knopf);
    Klicken(fenster, fenster.Knopf);
    QTest::qWait(20);
    QCOMPARE(fenster.Klicks.size(), 1);
    QCOMPARE(fenster.Tuer.Wartend().size(), std::size_t(4));
    QCOMPARE(fenster.Tuer.Urteil(TSchliessanfrage {}), TEingangstuer::TUrteil::Einlassen);
    fenster.Handler.pop_back();
    QTRY_COMPARE(fenster.Klicks.size(), 3);
    QVERIFY(fenster.Tuer.Wartend().empty());
    QCOMPARE(fenster.Genommen, QStringList({"Knopf", "Knopf"}));
}

// The end does not wait behind the clicks that the floor holds back, however it comes.
void TEingangstuerTest::schliessenGehtVorDemWartenden()
{
    for (const bool eingereicht : {false, true}) {
        TFenster fenster(1);
        const TEingangstuer::TBereich handler = fenster.Tuer.Handler(fenster.Knopf);
        Klicken(fenster, fenster.Knopf);
        QCOMPARE(fenster.Tuer.Wartend().size(), std::size_t(2));
        if (eingereicht)
            fenster.Tuer.Einreichen(TSchliessanfrage {});
        else
            fenster.Fenster.close();
        QVERIFY(!fenster.Fenster.isVisible());
        QCOMPARE(fenster.Tuer.Wartend().size(), std::size_t(2));
    }
}

// The rules are asked in their order: a locked door drops what a hold or the floor would keep.
void TEingangstuerTest::riegelKommtVorHaltUndBoden()
{
    TFenster fenster(1);
    const TEingang klick = TMaustaste {};
    const auto rueckhalt = fenster.Tuer.Zurueckhalten([](const TEingang&) { return true; });
    const TEingangstuer::TBereich handler = fenster.Tuer.Handler(fenster.Knopf);
    QCOMPARE(fenster.Tuer.Urteil(klick), TEingangstuer::TUrteil::Zurueckhalten);
    const TEingangstuer::TBereich riegel = fenster.Tuer.Verschliessen();
    QCOMPARE(fenster.Tuer.Urteil(klick), TEingangstuer::TUrteil::Verwerfen);
}

void TEingangstuerTest::gehaltenerKnopfKlicktEinmalBeimLoslassen_data()
{
    QTest::addColumn<int>("taste");
    QTest::addColumn<bool>("knopf");
    QTest::newRow("Leertaste am Knopf") << int(Qt::Key_Space) << true;
    QTest::newRow("Eingabetaste am Knopf") << int(Qt::Key_Return) << true;
    QTest::newRow("Leertaste am Panel") << int(Qt::Key_Space) << false;
    QTest::newRow("Eingabetaste am Panel") << int(Qt::Key_Return) << false;
}

// However the window system repeats a key held down, flagged or as a press again, the control
// with the focus clicks once, as the key is released.
void TEingangstuerTest::gehaltenerKnopfKlicktEinmalBeimLoslassen()
{
    QFETCH(int, taste);
    QFETCH(bool, knopf);
    TFenster fenster;
    int panelklicks = 0;
    connect(&fenster.Panel, &TPanel::Click, [&panelklicks] { ++panelklicks; });
    QWidget& ziel = knopf ? static_cast<QWidget&>(fenster.Knopf) : fenster.Panel;
    ziel.setFocusPolicy(Qt::StrongFocus);
    ziel.setFocus();
    const auto klicks = [&] { return knopf ? int(fenster.Klicks.size()) : panelklicks; };
    QWindow* fensterchen = fenster.Fenster.windowHandle();
    const auto key = Qt::Key(taste);
    QTest::sendKeyEvent(QTest::Press, fensterchen, key, QString(), Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Press, fensterchen, key, QString(), Qt::NoModifier);
    QTest::simulateEvent(fensterchen, true, key, Qt::NoModifier, QString(), true);
    QTest::simulateEvent(fensterchen, false, key, Qt::NoModifier, QString(), true);
    QCOMPARE(klicks(), 0);
    QTest::sendKeyEvent(QTest::Release, fensterchen, key, QString(), Qt::NoModifier);
    QCOMPARE(klicks(), 1);
}

QUENDRIX_TEST_MAIN(TEingangstuerTest)
#include "tst_Eingangstuer.moc"
