// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fensterhilfe.h"
#include "uEinblick.h"
#include "uFenster.h"
#include "uMuenzer.h"
#include "uProtokoll.h"
#include "uZehner.h"
#include "uZwanziger.h"
#include <QProcess>
#include <QTest>
#include <chrono>
#include <memory>

// The view beside the machine: what it shows at chosen moments of a sale with a click nested in
// the coin's roll, at zero delay; that the machine runs the same with it; the tempo of the delay
// and the options of the real program.
class TEinblickTest : public QObject, protected TFensterpruefung
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void verschachtelterKlickZeigtListenBetraegeUndHandler();
    void protokollHaeltDieSchritteInIhrerOrdnung();
    void platzNullZeigtDenVerbliebenenVerweis();
    void automatLaeuftMitSichtWieOhne();
    void sichtLiegtNebenDemAutomatenUndSchliesstMitIhm();
    void tempoZweiHalbiertDieWartezeit();
    void beobachterHoertBeginnSchritteUndEnde();
    void zweiterHoererHoertNebenDerSicht();
    void hilfeNenntBeideOptionen();
    void tempoAusserhalbWirdAbgewiesen_data();
    void tempoAusserhalbWirdAbgewiesen();

private:
    // A 50-cent coin before any tariff; while it rolls the first tariff is chosen, so that the
    // coin completes the sale with 30 cents change.
    void VerkaufMitTarifwahlImRollen(const std::function<void(std::int32_t n)>& BeimWarten = {});
};

namespace {
QStringList Zeilen(const QListWidget& Liste)
{
    QStringList zeilen;
    for (int i = 0; i < Liste.count(); ++i)
        zeilen.append(Liste.item(i)->text());
    return zeilen;
}

// What the log shows of a click on the counterfeit's button.
const QStringList Falschgeldzeilen = {
        "FFuffzigBtnClick beginnt",
        "  Rollen beginnt",
        "  Rollen endet",
        "  Pruefen: nicht echt",
        "  Zurueckweisen beginnt",
        "  Zurueckweisen endet",
        "FFuffzigBtnClick endet",
};

// The log without its times, which lead each line in a column of their own.
QStringList Protokollzeilen(const TEinblick& Einblick)
{
    QStringList zeilen = Einblick.ProtokollMmo.toPlainText().split(QLatin1Char('\n'));
    for (QString& zeile : zeilen) {
        const qsizetype ende = zeile.indexOf(QStringLiteral(" s  "));
        zeile = zeile.mid(ende + 4);
    }
    return zeilen;
}

// Runs Aufruf on each event of one kind that reaches Objekt, before Objekt handles it.
class TBeimEreignis : public QObject
{
public:
    TBeimEreignis(QObject& Objekt, QEvent::Type NeueArt, std::function<void()> NeuerAufruf)
        : Art(NeueArt)
        , Aufruf(std::move(NeuerAufruf))
    {
        Objekt.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* Objekt, QEvent* Ereignis) override
    {
        if (Ereignis->type() == Art)
            Aufruf();
        return QObject::eventFilter(Objekt, Ereignis);
    }

private:
    QEvent::Type Art;
    std::function<void()> Aufruf;
};

double Sekunden(std::chrono::steady_clock::duration Dauer)
{
    return std::chrono::duration<double>(Dauer).count();
}

double Wartedauer(std::int32_t n)
{
    const auto beginn = std::chrono::steady_clock::now();
    Zeit.Warten(n);
    return Sekunden(std::chrono::steady_clock::now() - beginn);
}
} // namespace

void TEinblickTest::init()
{
    Aufbauen();
}

void TEinblickTest::cleanup()
{
    Abbauen();
    Zeit.SetTempo(1);
}

void TEinblickTest::VerkaufMitTarifwahlImRollen(
        const std::function<void(std::int32_t n)>& BeimWarten)
{
    int rollschritt = 0;
    Pause->BeimWarten = [&](std::int32_t n) {
        if (BeimWarten)
            BeimWarten(n);
        if (n == 10 && ++rollschritt == 40)
            TarifWaehlen(0);
    };
    Klicken(Fenster->FuenfzigerBtn);
    Pause->BeimWarten = nullptr;
}

void TEinblickTest::verschachtelterKlickZeigtListenBetraegeUndHandler()
{
    TEinblick einblick(*Fenster);
    QCOMPARE(einblick.HandlerMmo.toPlainText(), QStringLiteral("nichts"));
    QCOMPARE(einblick.TarifGewaehltEdt.text(), QStringLiteral("nein"));

    // Inside the tariff handler, nested in the roll; it enables the slot near its end.
    QString imTarifklick;
    const TBeimEreignis freigabe(Fenster->MuenzEinwurfEdt, QEvent::EnabledChange, [&] {
        if (imTarifklick.isEmpty())
            imTarifklick = einblick.HandlerMmo.toPlainText();
    });
    int rollschritt = 0;
    bool imAuslegen = false;
    VerkaufMitTarifwahlImRollen([&](std::int32_t n) {
        if (n == 10 && ++rollschritt == 1) {
            QCOMPARE(einblick.HandlerMmo.toPlainText(),
                    QStringLiteral("FuenfzigerBtnClick › Rollen › Warten(10)"));
            QCOMPARE(einblick.WartezeitEdt.text(), QStringLiteral("10 von 10 Einheiten"));
            QCOMPARE(einblick.ZeichenblattEdt.text(), QStringLiteral("Münzeinwurf (EinwurfImg)"));
            QCOMPARE(einblick.EingabeAnzahlEdt.text(),
                    QStringLiteral("Eingabe: 0 von 1000 Plätzen, Cursor auf 0"));
            QCOMPARE(Zeilen(einblick.EingabeLst), QStringList {"►   0  (vor dem ersten)"});
        }
        if (n == 10 && rollschritt == 41) {
            // The nested click has ended; the tariff it chose is shown.
            QCOMPARE(einblick.HandlerMmo.toPlainText(),
                    QStringLiteral("FuenfzigerBtnClick › Rollen › Warten(10)"));
            QCOMPARE(einblick.TarifGewaehltEdt.text(), QStringLiteral("ja"));
            QCOMPARE(einblick.RestbetragEdt.text(), QStringLiteral("20 Cent"));
            QCOMPARE(einblick.FahrscheinEdt.text(), QStringLiteral("Eine Fahrt, 20 Cent"));
            QCOMPARE(einblick.ZeichenblattEdt.text(), QStringLiteral("Ausgabeschale (AusgabeImg)"));
        }
        if (n == Auslegepause && !imAuslegen) {
            imAuslegen = true;
            QCOMPARE(einblick.HandlerMmo.toPlainText(),
                    QStringLiteral("FuenfzigerBtnClick › Auslegen › Warten(500)"));
            QCOMPARE(einblick.WartezeitEdt.text(), QStringLiteral("500 von 500 Einheiten"));
            QCOMPARE(einblick.RestbetragEdt.text(), QStringLiteral("-30 Cent"));
            QCOMPARE(einblick.SummeEdt.text(), QStringLiteral("50 Cent"));
            QCOMPARE(Zeilen(einblick.EingabeLst),
                    (QStringList {"    0  (vor dem ersten)", "►   1  TFuenfziger, 50 c"}));
            QCOMPARE(Zeilen(einblick.AusgabeLst),
                    (QStringList {"    0  (vor dem ersten)", "►   1  TZwanziger, 20 c",
                            "    2  TZehner, 10 c"}));
            QCOMPARE(einblick.AusgabeAnzahlEdt.text(),
                    QStringLiteral("Ausgabe: 2 von 1000 Plätzen, Cursor auf 1"));
        }
    });
    QCOMPARE(imTarifklick,
            QStringLiteral("FuenfzigerBtnClick › Rollen › Warten(10) › TarifwaehlerRGrpClick"));
    QVERIFY(imAuslegen);

    // The sale is complete and the front idle again; the change lies in the tray.
    QCOMPARE(einblick.HandlerMmo.toPlainText(), QStringLiteral("nichts"));
    QCOMPARE(einblick.WartezeitEdt.text(), QStringLiteral("–"));
    QCOMPARE(einblick.TarifGewaehltEdt.text(), QStringLiteral("nein"));
    QCOMPARE(einblick.FahrscheinEdt.text(), QStringLiteral("(ohne Namen), 0 Cent"));
    QCOMPARE(einblick.SummeEdt.text(), QStringLiteral("0 Cent"));
    QCOMPARE(Zeilen(einblick.EingabeLst), QStringList {"►   0  (vor dem ersten)"});
    QCOMPARE(Zeilen(einblick.AusgabeLst),
            (QStringList {
                    "    0  (vor dem ersten)", "    1  TZwanziger, 20 c", "►   2  TZehner, 10 c"}));

    // Taking the coins empties both lists.
    Klicken(Fenster->AusgabeImg);
    QCOMPARE(Zeilen(einblick.AusgabeLst), QStringList {"►   0  (vor dem ersten)"});
    QCOMPARE(einblick.ZeichenblattEdt.text(), QStringLiteral("Ausgabeschale (AusgabeImg)"));
}

void TEinblickTest::protokollHaeltDieSchritteInIhrerOrdnung()
{
    TEinblick einblick(*Fenster);
    VerkaufMitTarifwahlImRollen();
    Klicken(Fenster->AusgabeImg);
    Klicken(Fenster->FFuffzigBtn);
    const QStringList erwartet = {
            "FuenfzigerBtnClick beginnt",
            "  Rollen beginnt",
            "    TarifwaehlerRGrpClick beginnt",
            "      AusgabeLeeren",
            "    TarifwaehlerRGrpClick endet",
            "  Rollen endet",
            "  Pruefen: echt",
            "  Annehmen",
            "  FahrscheinAusgeben beginnt",
            "  FahrscheinAusgeben endet",
            "  Wechseln: 20 c, 10 c",
            "  Auslegen beginnt",
            "  Auslegen endet",
            "FuenfzigerBtnClick endet",
            "AusgabeImgClick beginnt",
            "  AusgabeLeeren",
            "AusgabeImgClick endet",
    };
    QCOMPARE(Protokollzeilen(einblick), erwartet + Falschgeldzeilen);

    // Each line begins with the seconds since the start, in German, never going back.
    double vorher = 0;
    for (const QString& zeile : einblick.ProtokollMmo.toPlainText().split(QLatin1Char('\n'))) {
        bool zahl = false;
        const double sekunden
                = QLocale(QLocale::German)
                          .toDouble(zeile.section(QStringLiteral(" s  "), 0, 0).trimmed(), &zahl);
        QVERIFY2(zahl, qPrintable(zeile));
        QVERIFY(sekunden >= vorher);
        vorher = sekunden;
    }
}

void TEinblickTest::platzNullZeigtDenVerbliebenenVerweis()
{
    TEinblick einblick(*Fenster);
    TListe& eingabe = Fenster->Muenzer->Eingabe;
    eingabe.Anhaengen(std::make_shared<TZehner>());
    eingabe.Anhaengen(std::make_shared<TZwanziger>());
    // With the cursor at 0 the first coin leaves the list, and its reference stays at index 0.
    eingabe.ZumEnde();
    eingabe.Entfernen();
    eingabe.Entfernen();
    // A handler brings the view up to date.
    Fenster->FscheinPnlClick();
    QCOMPARE(Zeilen(einblick.EingabeLst), QStringList {"►   0  TZehner, 10 c (bleibt an Index 0)"});
    QCOMPARE(einblick.EingabeAnzahlEdt.text(),
            QStringLiteral("Eingabe: 0 von 1000 Plätzen, Cursor auf 0"));
    QCOMPARE(eingabe.GetPosition(), 0);
}

void TEinblickTest::automatLaeuftMitSichtWieOhne()
{
    struct TLauf
    {
        std::vector<std::int32_t> Wartezeiten;
        std::vector<TKlang> Klaenge;
        QImage Ausgabebild;
        QImage Einwurfbild;
        QString Anzeige;
    };
    const auto laufen = [this] {
        VerkaufMitTarifwahlImRollen();
        TLauf lauf {Pause->Wartezeiten, Klaenge->Klaenge, Fenster->AusgabeImg.Picture(),
                Fenster->EinwurfImg.Picture(), Fenster->DisplayEdt.text()};
        Pause->Wartezeiten.clear();
        Klaenge->Klaenge.clear();
        // The next run starts from the same state: tray emptied and closed, front idle.
        Klicken(Fenster->AusgabeImg);
        Klicken(Fenster->FscheinPnl);
        return lauf;
    };
    const TLauf ohne = laufen();
    TLauf mit;
    {
        TEinblick einblick(*Fenster);
        einblick.Zeigen();
        mit = laufen();
    }
    QCOMPARE(mit.Wartezeiten, ohne.Wartezeiten);
    QVERIFY(mit.Klaenge == ohne.Klaenge);
    QCOMPARE(mit.Ausgabebild, ohne.Ausgabebild);
    QCOMPARE(mit.Einwurfbild, ohne.Einwurfbild);
    QCOMPARE(mit.Anzeige, ohne.Anzeige);
    QVERIFY(!Protokoll.Gehoert());
}

void TEinblickTest::sichtLiegtNebenDemAutomatenUndSchliesstMitIhm()
{
    TEinblick einblick(*Fenster);
    einblick.Zeigen();
    QVERIFY(QTest::qWaitForWindowExposed(&einblick));
    QCOMPARE(einblick.windowTitle(), QStringLiteral("Einblick"));
    QVERIFY(!einblick.frameGeometry().intersects(Fenster->frameGeometry()));
    QVERIFY(!einblick.testAttribute(Qt::WA_QuitOnClose));

    Fenster->close();
    QVERIFY(!einblick.isVisible());
    QVERIFY(!Protokoll.Gehoert());
    // It listens no more: a handler now leaves it as it was.
    const QString protokoll = einblick.ProtokollMmo.toPlainText();
    Fenster->FscheinPnlClick();
    QCOMPARE(einblick.ProtokollMmo.toPlainText(), protokoll);
    QVERIFY(protokoll.endsWith(QStringLiteral("FormClose endet")));
}

void TEinblickTest::tempoZweiHalbiertDieWartezeit()
{
    Pause.reset();
    const double normal = Wartedauer(300);
    Zeit.SetTempo(2);
    const double doppelt = Wartedauer(300);
    // Generous bounds: they catch a tempo that is not applied, or applied the wrong way round.
    QVERIFY2(normal > 0.28 && normal < 0.6, qPrintable(QString::number(normal)));
    QVERIFY2(doppelt > 0.13 && doppelt < 0.75 * normal, qPrintable(QString::number(doppelt)));
}

void TEinblickTest::beobachterHoertBeginnSchritteUndEnde()
{
    Pause.reset();
    struct TMeldung
    {
        TZeit::TWartephase Phase;
        std::int32_t n;
        std::int32_t Rest;
    };
    std::vector<TMeldung> meldungen;
    const QMetaObject::Connection beobachter = QObject::connect(&Zeit, &TZeit::Gewartet,
            [&](TZeit::TWartephase Phase, std::int32_t n, std::int32_t Rest) {
                meldungen.push_back({Phase, n, Rest});
            });
    Zeit.Warten(400);
    QObject::disconnect(beobachter);

    // It wakes several times on the way; under load perhaps only once.
    QVERIFY(meldungen.size() >= 3);
    QCOMPARE(meldungen.front().Phase, TZeit::TWartephase::Beginn);
    QCOMPARE(meldungen.front().Rest, 400);
    QCOMPARE(meldungen.back().Phase, TZeit::TWartephase::Ende);
    QCOMPARE(meldungen.back().Rest, 0);
    std::int32_t vorher = 400;
    for (std::size_t i = 1; i + 1 < meldungen.size(); ++i) {
        QCOMPARE(meldungen[i].Phase, TZeit::TWartephase::Schritt);
        QCOMPARE(meldungen[i].n, 400);
        QVERIFY(meldungen[i].Rest > 0 && meldungen[i].Rest <= vorher);
        vorher = meldungen[i].Rest;
    }
}

// The view and another listener hear the log, the delays and the handlers side by side: neither
// takes the other's place.
void TEinblickTest::zweiterHoererHoertNebenDerSicht()
{
    TEinblick einblick(*Fenster);
    QObject hoerer;
    QStringList schritte;
    std::vector<std::int32_t> wartezeiten;
    int handler = 0;
    QObject::connect(&Protokoll, &TProtokoll::Beendet, &hoerer,
            [&](const char* Schritt, const QString& Ergebnis) {
                schritte.append(QLatin1String(Schritt) + QLatin1Char(' ') + Ergebnis);
            });
    QObject::connect(&Zeit, &TZeit::Gewartet, &hoerer,
            [&](TZeit::TWartephase Phase, std::int32_t n, std::int32_t) {
                if (Phase == TZeit::TWartephase::Ende)
                    wartezeiten.push_back(n);
            });
    QObject::connect(Application, &TApplication::HandlerGeendet, &hoerer, [&] { ++handler; });
    Klicken(Fenster->FFuffzigBtn);

    QCOMPARE(schritte,
            (QStringList {"Rollen ", "Pruefen nicht echt", "Zurueckweisen ", "FFuffzigBtnClick "}));
    QCOMPARE(wartezeiten, Pause->Wartezeiten);
    QCOMPARE(handler, 1);
    QCOMPARE(Protokollzeilen(einblick), Falschgeldzeilen);
}

void TEinblickTest::hilfeNenntBeideOptionen()
{
    QProcess programm;
    programm.start(qEnvironmentVariable("QUENDRIX_PROGRAMM"), {QStringLiteral("--help")});
    QVERIFY(programm.waitForFinished(30000));
    QCOMPARE(programm.exitStatus(), QProcess::NormalExit);
    QCOMPARE(programm.exitCode(), 0);
    const QString hilfe = QString::fromUtf8(programm.readAllStandardOutput());
    QVERIFY2(hilfe.contains(QStringLiteral("--einblick")), qPrintable(hilfe));
    QVERIFY2(hilfe.contains(QStringLiteral("--tempo F")), qPrintable(hilfe));
    QVERIFY2(hilfe.contains(QStringLiteral("Aufruf:")), qPrintable(hilfe));
}

void TEinblickTest::tempoAusserhalbWirdAbgewiesen_data()
{
    QTest::addColumn<QString>("wert");
    QTest::newRow("null") << "0";
    QTest::newRow("knapp unter 0,1") << "0.09";
    QTest::newRow("elf") << "11";
    QTest::newRow("negativ") << "-2";
    QTest::newRow("keine Zahl") << "schnell";
}

void TEinblickTest::tempoAusserhalbWirdAbgewiesen()
{
    QFETCH(QString, wert);
    QProcess programm;
    programm.start(qEnvironmentVariable("QUENDRIX_PROGRAMM"), {QStringLiteral("--tempo"), wert});
    QVERIFY(programm.waitForFinished(30000));
    QCOMPARE(programm.exitStatus(), QProcess::NormalExit);
    QCOMPARE(programm.exitCode(), 2);
    const QString meldung = QString::fromUtf8(programm.readAllStandardError());
    QVERIFY2(meldung.contains(QStringLiteral("--tempo braucht eine Zahl von 0,1 bis 10, nicht „%1“")
                                      .arg(wert)),
            qPrintable(meldung));
}

QUENDRIX_TEST_MAIN(TEinblickTest)
#include "tst_uEinblick.moc"
