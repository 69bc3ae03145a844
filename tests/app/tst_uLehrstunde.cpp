// SPDX-License-Identifier: GPL-3.0-or-later
#include "Klangaufzeichnung.h"
#include "TApplication.h"
#include "Testhilfe.h"
#include "Zugang.h"
#include "uFenster.h"
#include "uLehrstunde.h"
#include "uProtokoll.h"
#include "uProtokolldatei.h"
#include "uProtokollzeilen.h"
#include "uRueckschritt.h"
#include "uSitzung.h"
#include "uZeit.h"
#include "uZugang.h"
#include <QAbstractButton>
#include <QAccessible>
#include <QFile>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

namespace {
// The named parts of the window, as the window itself has them, where Passt holds.
QStringList Namen(const TFensterFrm& Fenster, bool (*Passt)(const QWidget& Steuerelement))
{
    QStringList namen;
    for (const QWidget* steuerelement : Fenster.findChildren<QWidget*>())
        if (const QString name = TLehrstunde::Steuerelementname(*steuerelement);
                !name.isEmpty() && Passt(*steuerelement) && !namen.contains(name))
            namen.append(name);
    return namen;
}

// The controls with a click of their own, which a session clicks.
QStringList Klickziele(const TFensterFrm& Fenster)
{
    return Namen(Fenster, HatKlick);
}

// Every named part, which a session of the first version clicked.
QStringList Steuerelemente(const TFensterFrm& Fenster)
{
    return Namen(Fenster, [](const QWidget&) { return true; });
}
} // namespace

// The lesson's clock and its hold on the front: a session with clicks nested in a roll, in the
// ticket's slide and in a lay-out, recorded from real clicks, runs to the same log with its
// units when it is played again at another tempo, and when it is paused and stepped on the way.
class TLehrstundeTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void gespielteSitzungGibtDasselbeProtokoll_data();
    void gespielteSitzungGibtDasselbeProtokoll();
    void vorlaufenBisHaeltDortUndGehtWieGespieltWeiter_data();
    void vorlaufenBisHaeltDortUndGehtWieGespieltWeiter();
    void zurueckStehtDortUndGehtWieGespieltWeiter_data();
    void zurueckStehtDortUndGehtWieGespieltWeiter();
    void angehaltenBegonnenStehtBeiNull();
    void angehaltenRuehrtSichNichtsUndEingabenWarten();
    void schrittKommtNichtAnEingabeVorbei();
    void eineEinheitRuecktDieUhrUmEins();
    void tastenGehenDurchDieLehrstunde();
    void vorleseraktionGehtDurchDieLehrstunde();
    void klickzieleTragenDieNamenDesVorlesers();
    void frontteileSindDieDesFensters();
    void readmeNenntJedesKlickzielUndJedeTaste();

private:
    // A machine with its lesson at the tempo given, paused from its start where asked; every step
    // of the log is kept with its unit.
    void Aufbauen(double Tempo, bool Angehalten = false);
    void Abbauen();
    // Clicks as the mouse does, in the middle of the control.
    void Klicken(QWidget& Ziel);
    // The front's pixels at rest.
    QImage Front();
    // The lesson's clock; 0 while a step back builds the machine anew.
    std::int64_t Stand() const { return Lehrstunde ? Lehrstunde->Stand() : 0; }
    // Waits until no step of the machine runs and none is held, for a while on end.
    void RuheAbwarten();
    // The session that the recording run clicks.
    void Vorspielen();
    // The session that the recording run took, its machine still there.
    std::vector<TSitzungsschritt> Aufnehmen();

    std::unique_ptr<TKlangaufzeichnung> Klaenge;
    std::unique_ptr<TFehlerprotokoll> Fehler;
    std::unique_ptr<TFensterFrm> Fenster;
    std::unique_ptr<TLehrstunde> Lehrstunde;
    QStringList Zeilen;
    int Tiefe = 0;
    std::vector<QMetaObject::Connection> Verbindungen;
    std::function<void(const char* Schritt)> BeimSchritt;
    std::function<void()> BeimWarten;
};

void TLehrstundeTest::Aufbauen(double Tempo, bool Angehalten)
{
    Zeit.SetTempo(Tempo);
    Klaenge = std::make_unique<TKlangaufzeichnung>();
    Fehler = std::make_unique<TFehlerprotokoll>();
    Fenster = std::make_unique<TFensterFrm>();
    ZugangEinrichten(*Fenster);
    Fenster->show();
    QVERIFY(QTest::qWaitForWindowExposed(Fenster.get()));
    Lehrstunde = std::make_unique<TLehrstunde>(*Fenster, Angehalten);
    Zeilen.clear();
    Tiefe = 0;
    Verbindungen = {
            connect(&Protokoll, &TProtokoll::Begonnen, this,
                    [this](const char* Schritt) {
                        ++Tiefe;
                        Zeilen.append(QStringLiteral("%1 %2 beginnt")
                                              .arg(Stand())
                                              .arg(QLatin1String(Schritt)));
                        if (BeimSchritt)
                            BeimSchritt(Schritt);
                    }),
            connect(&Protokoll, &TProtokoll::Beendet, this,
                    [this](const char* Schritt, const QString& Ergebnis) {
                        --Tiefe;
                        Zeilen.append(QStringLiteral("%1 %2 endet %3")
                                              .arg(Stand())
                                              .arg(QLatin1String(Schritt), Ergebnis));
                    }),
            connect(&Zeit, &TZeit::Gewartet, this,
                    [this](TZeit::TWartephase Phase, std::int32_t, std::int32_t) {
                        if (Phase == TZeit::TWartephase::Beginn && BeimWarten)
                            BeimWarten();
                    }),
    };
}

void TLehrstundeTest::Abbauen()
{
    for (const auto& verbindung : Verbindungen)
        disconnect(verbindung);
    BeimSchritt = {};
    BeimWarten = {};
    const QStringList meldungen = Fehler ? Fehler->Meldungen : QStringList();
    Lehrstunde.reset();
    Fenster.reset();
    Fehler.reset();
    Klaenge.reset();
    Zeit.SetTempo(1);
    QVERIFY2(meldungen.isEmpty(), qPrintable(meldungen.join(QLatin1Char('\n'))));
}

void TLehrstundeTest::cleanup()
{
    Abbauen();
}

void TLehrstundeTest::Klicken(QWidget& Ziel)
{
    QPoint stelle = Ziel.rect().center();
    // A tariff takes its click on its circle and its text, not right of them.
    if (qobject_cast<QRadioButton*>(&Ziel))
        stelle.setX(10);
    QTest::mouseClick(
            Fenster->windowHandle(), Qt::LeftButton, {}, Ziel.mapTo(Fenster.get(), stelle));
}

QImage TLehrstundeTest::Front()
{
    // Where the pointer rests is no state of the machine: it is taken off the controls first.
    QTest::mouseMove(Fenster->windowHandle(), QPoint(2, 2));
    return Fenster->grab().toImage();
}

void TLehrstundeTest::RuheAbwarten()
{
    for (int ruhig = 0; ruhig < 20;) {
        QTest::qWait(10);
        ruhig = Tiefe == 0 && Lehrstunde->Wartend().isEmpty() ? ruhig + 1 : 0;
    }
}

// The tariff, then 20 cents; 50 cents while the first coin rolls in, so that the sale ends with
// change; 10 cents while the ticket slides out, and "C" while the change is laid out.
void TLehrstundeTest::Vorspielen()
{
    int delays = 0;
    bool fahrschein = false;
    bool auslegen = false;
    BeimSchritt = [&](const char* Schritt) {
        const QLatin1String name(Schritt);
        if (name == QLatin1String("FahrscheinAusgeben") && !fahrschein) {
            fahrschein = true;
            delays = 0;
            BeimWarten = [&] {
                if (++delays == 3)
                    Klicken(Fenster->ZehnerBtn);
            };
        }
        if (name == QLatin1String("Auslegen") && !auslegen) {
            auslegen = true;
            delays = 0;
            BeimWarten = [&] {
                if (++delays == 2)
                    Klicken(Fenster->CancelSpBtn);
            };
        }
    };
    Klicken(*Fenster->TarifwaehlerRGrp.Item(1));
    RuheAbwarten();
    BeimWarten = [&] {
        if (++delays == 30)
            Klicken(Fenster->FuenfzigerBtn);
    };
    Klicken(Fenster->ZwanzigerBtn);
    RuheAbwarten();
    BeimSchritt = {};
    BeimWarten = {};
    QVERIFY(fahrschein);
    QVERIFY(auslegen);
}

void TLehrstundeTest::gespielteSitzungGibtDasselbeProtokoll_data()
{
    QTest::addColumn<double>("Tempo");
    QTest::addColumn<bool>("Anhalten");
    QTest::newRow("dasselbe Tempo") << 10.0 << false;
    QTest::newRow("langsamer") << 4.0 << false;
    QTest::newRow("angehalten und schrittweise") << 10.0 << true;
    QTest::newRow("Vorlauf") << Vorlaufstempo << false;
    QTest::newRow("Vorlauf, angehalten und schrittweise") << Vorlaufstempo << true;
}

std::vector<TSitzungsschritt> TLehrstundeTest::Aufnehmen()
{
    Aufbauen(10);
    std::vector<TSitzungsschritt> sitzung;
    connect(Lehrstunde.get(), &TLehrstunde::Genommen, this,
            [&sitzung](std::int64_t Einheit, const TEingabe& Eingabe) {
                sitzung.push_back({Einheit, Eingabe});
            });
    Vorspielen();
    return sitzung;
}

void TLehrstundeTest::gespielteSitzungGibtDasselbeProtokoll()
{
    QFETCH(double, Tempo);
    QFETCH(bool, Anhalten);
    const std::vector<TSitzungsschritt> sitzung = Aufnehmen();
    const QStringList vorher = Zeilen;
    const auto klaenge = Klaenge->Klaenge;
    const QImage front = Front();
    const QStringList namen = [&sitzung] {
        QStringList texte;
        for (const TSitzungsschritt& schritt : sitzung)
            texte.append(schritt.Eingabe.Text());
        return texte;
    }();
    // "C" is off while the change is laid out: its click reached no handler, and a session does
    // not hold it.
    QCOMPARE(namen,
            QStringList({"Klick Tarif: Hin und zurück, 50 Cent", "Klick 20 Cent", "Klick 50 Cent",
                    "Klick 10 Cent"}));
    // The second coin came while the first rolled in, the third while the ticket slid out.
    const auto beginn = [&](std::size_t Eingabe, const char* Schritt) {
        return vorher.indexOf(QStringLiteral("%1 %2 beginnt")
                                      .arg(sitzung[Eingabe].Einheit)
                                      .arg(QLatin1String(Schritt)));
    };
    const auto erste = [&vorher](const char* Text) {
        return vorher.indexOf(QRegularExpression(
                QStringLiteral("\\d+ ") + QLatin1String(Text) + QStringLiteral(".*")));
    };
    QVERIFY(beginn(2, "FuenfzigerBtnClick") > beginn(1, "ZwanzigerBtnClick"));
    QVERIFY(beginn(2, "FuenfzigerBtnClick") < erste("Rollen endet"));
    QVERIFY(beginn(3, "ZehnerBtnClick") > erste("FahrscheinAusgeben beginnt"));
    QVERIFY(beginn(3, "ZehnerBtnClick") < erste("FahrscheinAusgeben endet"));
    Abbauen();

    Aufbauen(Tempo);
    int stops = 0;
    int delays = 0;
    if (Anhalten) {
        // A stop point where the change is worked out, stepped from unit to unit; a pause in the
        // middle of a roll.
        BeimSchritt = [&](const char* Schritt) {
            if (QLatin1String(Schritt) != QLatin1String("Wechseln") || stops > 0)
                return;
            ++stops;
            QTimer::singleShot(30, Lehrstunde.get(), &TLehrstunde::EineEinheit);
            QTimer::singleShot(60, Lehrstunde.get(), &TLehrstunde::EineEinheit);
            QTimer::singleShot(90, Lehrstunde.get(), &TLehrstunde::Weiter);
            Lehrstunde->HaltHier();
        };
        BeimWarten = [&] {
            if (++delays == 100) {
                Lehrstunde->Anhalten();
                QTimer::singleShot(200, Lehrstunde.get(), &TLehrstunde::Weiter);
            }
        };
        // Started paused, as the program's option starts it, and stepped past the first input's
        // unit while no handler runs.
        Lehrstunde->Anhalten();
        const int schritte = int(sitzung.front().Einheit) + 3;
        for (int schritt = 1; schritt <= schritte; ++schritt)
            QTimer::singleShot(5 * schritt, Lehrstunde.get(), &TLehrstunde::EineEinheit);
        QTimer::singleShot(5 * schritte + 20, Lehrstunde.get(), &TLehrstunde::Weiter);
    }
    Lehrstunde->Abspielen({2, false, sitzung});
    QTRY_VERIFY_WITH_TIMEOUT(Zeilen.size() >= vorher.size(), 20000);
    RuheAbwarten();
    QCOMPARE(Zeilen, vorher);
    // A tone lasts as many units at every tempo; the fast-forward sounds nothing.
    std::vector<TKlang> erwartet;
    for (TKlang klang : std::isinf(Tempo) ? std::vector<TKlang>() : klaenge) {
        klang.Dauer = std::uint32_t(std::lround(klang.Dauer * 10 / Tempo));
        erwartet.push_back(klang);
    }
    QVERIFY(Klaenge->Klaenge == erwartet);
    QVERIFY(Front() == front);
    QCOMPARE(stops, Anhalten ? 1 : 0);
}

void TLehrstundeTest::vorlaufenBisHaeltDortUndGehtWieGespieltWeiter_data()
{
    // The unit run to: Versatz units after the unit of the session's input Eingabe.
    QTest::addColumn<int>("Eingabe");
    QTest::addColumn<int>("Versatz");
    QTest::newRow("im Leerlauf") << 1 << -1;
    QTest::newRow("in einer Rolle") << 1 << 400;
    QTest::newRow("am Beginn eines verschachtelten Handlers") << 2 << 0;
}

// A fast-forward to a unit stands there, with the log of a straight replay up to it and not the
// input due at that unit; going on from there gives the straight replay's log and front.
void TLehrstundeTest::vorlaufenBisHaeltDortUndGehtWieGespieltWeiter()
{
    QFETCH(int, Eingabe);
    QFETCH(int, Versatz);
    const std::vector<TSitzungsschritt> sitzung = Aufnehmen();
    const QStringList vorher = Zeilen;
    const QImage front = Front();
    Abbauen();
    QCOMPARE(sitzung.size(), std::size_t(4));
    const std::int64_t ziel = sitzung[std::size_t(Eingabe)].Einheit + Versatz;

    Aufbauen(10);
    // Where it stands, inside a delay perhaps, it is looked at from there, and then goes on.
    std::optional<std::int64_t> stand;
    QStringList bisDort;
    double tempo = 0;
    connect(Lehrstunde.get(), &TLehrstunde::Geaendert, this, [&] {
        if (stand || !Lehrstunde->IstAngehalten())
            return;
        stand = Lehrstunde->Stand();
        bisDort = Zeilen;
        tempo = Zeit.GetTempo();
        QTimer::singleShot(0, Lehrstunde.get(), &TLehrstunde::Weiter);
    });
    Lehrstunde->Abspielen({2, false, sitzung});
    Lehrstunde->VorlaufenBis(ziel);
    QTRY_VERIFY_WITH_TIMEOUT(Zeilen.size() >= vorher.size(), 20000);
    RuheAbwarten();
    QCOMPARE(stand, std::optional<std::int64_t>(ziel));
    QCOMPARE(tempo, 10.0);
    const auto einheit
            = [](const QString& Zeile) { return Zeile.section(u' ', 0, 0).toLongLong(); };
    QCOMPARE(bisDort, vorher.mid(0, bisDort.size()));
    QVERIFY(bisDort.size() < vorher.size());
    QVERIFY2(einheit(vorher[bisDort.size()]) >= ziel, qPrintable(vorher[bisDort.size()]));
    for (const QString& zeile : std::as_const(bisDort))
        QVERIFY2(einheit(zeile) < ziel || !zeile.endsWith(QLatin1String("Click beginnt")),
                qPrintable(zeile));
    QCOMPARE(Zeilen, vorher);
    QVERIFY(Front() == front);
}

void TLehrstundeTest::zurueckStehtDortUndGehtWieGespieltWeiter_data()
{
    // Forward from a paused start to Versatz units after the session's input Eingabe, or, for
    // none, through the first six units with entries of the log one by one; then one step back,
    // to the log's entry before or a unit, by its button or by the timeline's choice of that unit;
    // or a unit back, and one more as the fresh machine sets out on its replay.
    QTest::addColumn<int>("Eingabe");
    QTest::addColumn<int>("Versatz");
    QTest::addColumn<bool>("Schritt");
    QTest::addColumn<bool>("Zeitleiste");
    QTest::addColumn<bool>("Nochmals");
    QTest::newRow("sechs Schritte vor, einer zurück") << -1 << 0 << true << false << false;
    QTest::newRow("eine Einheit zurück in einer Rolle") << 1 << 400 << false << false << false;
    QTest::newRow("über den Beginn eines verschachtelten Handlers")
            << 2 << 1 << true << false << false;
    QTest::newRow("auf der Zeitleiste zurück vor einen verschachtelten Handler")
            << 2 << 1 << false << true << false;
    QTest::newRow("noch eine Einheit zurück während der Wiedergabe")
            << 1 << 400 << false << false << true;
}

// A step back replays the run from a fresh machine and stands where it was asked to, its log's
// file cut back to a straight replay's up to there; on from there to the end, the file is the
// straight replay's byte for byte, and so is the front.
void TLehrstundeTest::zurueckStehtDortUndGehtWieGespieltWeiter()
{
    QFETCH(int, Eingabe);
    QFETCH(int, Versatz);
    QFETCH(bool, Schritt);
    QFETCH(bool, Zeitleiste);
    QFETCH(bool, Nochmals);
    const std::vector<TSitzungsschritt> sitzung = Aufnehmen();
    Abbauen();
    QCOMPARE(sitzung.size(), std::size_t(4));
    const QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    const auto datei = [&ordner](const char* Name) { return ordner.filePath(QLatin1String(Name)); };
    const auto lesen = [](const QString& Name) {
        QFile f(Name);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const auto uhr = [this] { return Stand(); };

    Aufbauen(Vorlaufstempo);
    QByteArray gerade;
    QImage front;
    {
        TProtokollzeilen zeilen(uhr);
        const TProtokolldatei protokoll(zeilen, datei("gerade"));
        Lehrstunde->Abspielen({2, false, sitzung});
        QTRY_VERIFY_WITH_TIMEOUT(Lehrstunde->SitzungZuEnde(), 20000);
        RuheAbwarten();
        gerade = lesen(datei("gerade"));
        front = Front();
    }
    Abbauen();
    // The units with entries, from the straight replay's file.
    std::vector<std::int64_t> einheiten;
    for (const QByteArray& zeile : gerade.split('\n'))
        if (const std::int64_t e = zeile.split('\t').front().toLongLong();
                !zeile.isEmpty() && e > 0 && (einheiten.empty() || einheiten.back() != e))
            einheiten.push_back(e);
    QVERIFY(einheiten.size() > 6);
    const std::vector<std::int64_t> vor = Eingabe < 0
            ? std::vector<std::int64_t>(einheiten.begin(), einheiten.begin() + 6)
            : std::vector<std::int64_t> {sitzung[std::size_t(Eingabe)].Einheit + Versatz};
    const std::int64_t ziel = vor.back();
    const std::int64_t zurueck = Schritt
            ? *std::prev(std::lower_bound(einheiten.begin(), einheiten.end(), ziel))
            : ziel - (Nochmals ? 2 : 1);

    Aufbauen(10, true);
    TProtokollzeilen zeilen(uhr);
    TProtokolldatei protokoll(zeilen, datei("zurueck"));
    // Each time the machine stands where it was sent, the next of these runs, from the event
    // loop.
    std::optional<std::int64_t> erwartet;
    bool geplant = false;
    std::deque<std::function<void()>> plan;
    QByteArray vorZurueck;
    QByteArray nachZurueck;
    std::int64_t stand = -1;
    const auto pruefen = [&] {
        if (geplant || plan.empty() || !Lehrstunde->IstAngehalten() || !erwartet
                || Lehrstunde->Stand() != *erwartet)
            return;
        geplant = true;
        QTimer::singleShot(0, this, [&] {
            geplant = false;
            const auto aktion = plan.front();
            plan.pop_front();
            aktion();
        });
    };
    TRueckschritt rueckschritt(
            [&]() -> TLehrstunde& {
                Lehrstunde.reset();
                Fenster = std::make_unique<TFensterFrm>();
                ZugangEinrichten(*Fenster);
                Fenster->show();
                Lehrstunde = std::make_unique<TLehrstunde>(*Fenster, true);
                connect(Lehrstunde.get(), &TLehrstunde::Geaendert, this, pruefen);
                if (std::exchange(Nochmals, false))
                    QTimer::singleShot(0, &rueckschritt, &TRueckschritt::EinheitZurueck);
                return *Lehrstunde;
            },
            zeilen, {2, false, sitzung});
    rueckschritt.DateiFolgen(protokoll);
    connect(Lehrstunde.get(), &TLehrstunde::Geaendert, this, pruefen);
    connect(&rueckschritt, &TRueckschritt::Angekommen, this, pruefen);
    for (const std::int64_t einheit : vor)
        plan.push_back([&, einheit] {
            erwartet = einheit;
            Lehrstunde->VorlaufenBis(einheit);
        });
    plan.push_back([&] {
        vorZurueck = lesen(datei("zurueck"));
        erwartet = zurueck;
        if (Zeitleiste)
            rueckschritt.Gehen(zurueck);
        else if (Schritt)
            rueckschritt.SchrittZurueck();
        else
            rueckschritt.EinheitZurueck();
    });
    plan.push_back([&] {
        stand = Lehrstunde->Stand();
        nachZurueck = lesen(datei("zurueck"));
        erwartet.reset();
        Lehrstunde->Weiter();
    });
    Lehrstunde->Abspielen({2, false, sitzung});
    rueckschritt.Uebernehmen(*Lehrstunde);
    erwartet = 0;
    pruefen();
    const auto lage = [&] {
        return QStringLiteral("%1 steps left, clock at %2, %3, expected at %4")
                .arg(plan.size())
                .arg(Lehrstunde->Stand())
                .arg(QLatin1String(Lehrstunde->IstAngehalten() ? "paused" : "running"))
                .arg(erwartet ? QString::number(*erwartet) : QStringLiteral("none"));
    };
    QTRY_VERIFY2_WITH_TIMEOUT(
            plan.empty() && Lehrstunde->SitzungZuEnde(), qPrintable(lage()), 20000);
    RuheAbwarten();
    QCOMPARE(stand, zurueck);
    // A step back takes at least the entry of the step it went back from.
    QVERIFY(nachZurueck.size() < vorZurueck.size() || (!Schritt && nachZurueck == vorZurueck));
    QVERIFY(gerade.startsWith(nachZurueck));
    QVERIFY(nachZurueck.isEmpty() || nachZurueck.endsWith('\n'));
    QCOMPARE(lesen(datei("zurueck")), gerade);
    QVERIFY(Front() == front);
}

// A lesson begun paused stands at unit 0 however long the start takes, so that a session's
// input at unit 0 is taken there once it goes on.
void TLehrstundeTest::angehaltenBegonnenStehtBeiNull()
{
    Aufbauen(10, true);
    // Two hundred units of the clock at this tempo.
    QTest::qWait(20);
    QCOMPARE(Lehrstunde->Stand(), std::int64_t(0));
    std::vector<std::int64_t> genommen;
    connect(Lehrstunde.get(), &TLehrstunde::Genommen, this,
            [&genommen](std::int64_t Einheit, const TEingabe&) { genommen.push_back(Einheit); });
    Lehrstunde->Abspielen({2, false,
            {{0,
                    TEingabe {TEingabe::TArt::Klick, QStringLiteral("Tarif: Einfach, 20 Cent"),
                            {}}}}});
    Lehrstunde->Weiter();
    QTRY_VERIFY(Lehrstunde->SitzungZuEnde());
    RuheAbwarten();
    QCOMPARE(genommen, std::vector<std::int64_t> {0});
    QCOMPARE(Zeilen.value(0), QStringLiteral("0 TarifwaehlerRGrpClick beginnt"));
}

// The machine is paused while a coin rolls in; what the test does meanwhile runs from the
// pause's own event loop, as the view's buttons do.
void TLehrstundeTest::angehaltenRuehrtSichNichtsUndEingabenWarten()
{
    Aufbauen(10);
    std::vector<TSitzungsschritt> zugestellt;
    connect(Lehrstunde.get(), &TLehrstunde::Genommen, this,
            [&zugestellt](std::int64_t Einheit, const TEingabe& Eingabe) {
                zugestellt.push_back({Einheit, Eingabe});
            });
    Klicken(*Fenster->TarifwaehlerRGrp.Item(2));
    RuheAbwarten();
    std::int64_t stand = -1;
    std::int64_t standDanach = -2;
    QImage front;
    QImage frontDanach;
    QStringList wartend;
    std::size_t zugestelltDanach = 0;
    int delays = 0;
    BeimWarten = [&] {
        if (++delays != 20)
            return;
        Lehrstunde->Anhalten();
        // The pointer's own hover over the buttons is no move of the machine: the front is
        // taken once the clicks are made.
        QTimer::singleShot(50, this, [&] {
            Klicken(Fenster->ZweiEuBtn);
            Klicken(Fenster->FuenfzigerBtn);
            wartend = Lehrstunde->Wartend();
            stand = Lehrstunde->Stand();
            front = Fenster->grab().toImage();
        });
        QTimer::singleShot(1050, this, [&] {
            standDanach = Lehrstunde->Stand();
            frontDanach = Fenster->grab().toImage();
            zugestelltDanach = zugestellt.size();
            Lehrstunde->Weiter();
        });
    };
    Klicken(Fenster->EinEuBtn);
    RuheAbwarten();
    QCOMPARE(wartend, QStringList({"Klick 2 Euro", "Klick 50 Cent"}));
    QCOMPARE(standDanach, stand);
    QVERIFY(!front.isNull());
    QVERIFY(frontDanach == front);
    QCOMPARE(zugestelltDanach, std::size_t(2));
    QCOMPARE(zugestellt.size(), std::size_t(4));
    QCOMPARE(zugestellt[2].Eingabe.Text(), QStringLiteral("Klick 2 Euro"));
    QCOMPARE(zugestellt[3].Eingabe.Text(), QStringLiteral("Klick 50 Cent"));
    // Handed on where the clock stood, the second nested in the first one's roll.
    QCOMPARE(zugestellt[2].Einheit, stand);
    QCOMPARE(zugestellt[3].Einheit, stand);
}

// Started paused, a single step while no handler runs first hands on what is due where the
// clock stands: the session's input comes at its unit, not one later.
void TLehrstundeTest::schrittKommtNichtAnEingabeVorbei()
{
    Aufbauen(10);
    Lehrstunde->Anhalten();
    Lehrstunde->Abspielen({2, false,
            {{0, {TEingabe::TArt::Klick, QStringLiteral("Tarif: Einfach, 20 Cent"), {}}},
                    {2, {TEingabe::TArt::Klick, QStringLiteral("10 Cent"), {}}}}});
    QTest::qWait(20);
    QVERIFY(Zeilen.isEmpty());
    Lehrstunde->EineEinheit();
    QTest::qWait(20);
    QCOMPARE(Zeilen.value(0), QStringLiteral("0 TarifwaehlerRGrpClick beginnt"));
    QCOMPARE(Lehrstunde->Stand(), std::int64_t(0));
    QVERIFY(Lehrstunde->IstAngehalten());
    Lehrstunde->Weiter();
    RuheAbwarten();
    QVERIFY2(Zeilen.contains(QStringLiteral("2 ZehnerBtnClick beginnt")),
            qPrintable(Zeilen.join(QLatin1Char('\n'))));
}

void TLehrstundeTest::eineEinheitRuecktDieUhrUmEins()
{
    Aufbauen(10);
    Klicken(*Fenster->TarifwaehlerRGrp.Item(0));
    RuheAbwarten();
    std::vector<std::int64_t> staende;
    int delays = 0;
    BeimWarten = [&] {
        if (++delays != 5)
            return;
        Lehrstunde->Anhalten();
        for (int schritt = 1; schritt <= 4; ++schritt)
            QTimer::singleShot(40 * schritt, this, [&, schritt] {
                QVERIFY(Lehrstunde->IstAngehalten());
                staende.push_back(Lehrstunde->Stand());
                if (schritt < 4)
                    Lehrstunde->EineEinheit();
                else
                    Lehrstunde->Weiter();
            });
    };
    Klicken(Fenster->ZehnerBtn);
    RuheAbwarten();
    QCOMPARE(staende.size(), std::size_t(4));
    for (std::size_t i = 1; i < staende.size(); ++i)
        QCOMPARE(staende[i], staende[i - 1] + 1);
}

// Keyboard operation through the lesson: Tab walks to a tariff and to a coin, Space clicks; the
// keys are recorded by their names and play again to the same log.
void TLehrstundeTest::tastenGehenDurchDieLehrstunde()
{
    Aufbauen(10);
    Fenster->SetTastaturbedienung(true);
    std::vector<TSitzungsschritt> sitzung;
    connect(Lehrstunde.get(), &TLehrstunde::Genommen, this,
            [&sitzung](std::int64_t Einheit, const TEingabe& Eingabe) {
                sitzung.push_back({Einheit, Eingabe});
            });
    const auto hin = [this](const QWidget* Ziel) {
        for (int taste = 0; taste < 20 && QApplication::focusWidget() != Ziel; ++taste) {
            QTest::keyClick(Fenster->windowHandle(), Qt::Key_Tab);
            RuheAbwarten();
        }
        QCOMPARE(QApplication::focusWidget(), Ziel);
        QTest::keyClick(Fenster->windowHandle(), Qt::Key_Space);
        RuheAbwarten();
    };
    hin(Fenster->TarifwaehlerRGrp.Item(0));
    QVERIFY(Fenster->Verkaufsstand().TarifGewaehlt());
    hin(&Fenster->ZwanzigerBtn);
    QVERIFY(!Fenster->Verkaufsstand().TarifGewaehlt());
    const QStringList vorher = Zeilen;
    QVERIFY(!sitzung.empty());
    QCOMPARE(sitzung.back().Eingabe.Text(), QStringLiteral("Taste Leertaste auf 20 Cent"));
    QVERIFY(std::any_of(sitzung.begin(), sitzung.end(), [](const TSitzungsschritt& schritt) {
        return schritt.Eingabe.Text() == QStringLiteral("Taste Tab");
    }));
    Abbauen();

    Aufbauen(10);
    Fenster->SetTastaturbedienung(true);
    Lehrstunde->Abspielen({2, false, sitzung});
    QTRY_VERIFY_WITH_TIMEOUT(Zeilen.size() >= vorher.size(), 20000);
    RuheAbwarten();
    QCOMPARE(Zeilen, vorher);
}

// A screen reader's press action is the user's input like a click, and is named as the click.
void TLehrstundeTest::vorleseraktionGehtDurchDieLehrstunde()
{
    Aufbauen(10);
    QStringList zugestellt;
    connect(Lehrstunde.get(), &TLehrstunde::Genommen, this,
            [&zugestellt](
                    std::int64_t, const TEingabe& Eingabe) { zugestellt.append(Eingabe.Text()); });
    for (QWidget* ziel : {static_cast<QWidget*>(Fenster->TarifwaehlerRGrp.Item(0)),
                 static_cast<QWidget*>(&Fenster->ZwanzigerBtn)}) {
        QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(ziel);
        QVERIFY(zugang && zugang->actionInterface());
        const QStringList aktionen = zugang->actionInterface()->actionNames();
        QVERIFY(!aktionen.isEmpty());
        zugang->actionInterface()->doAction(aktionen.front());
        RuheAbwarten();
    }
    QCOMPARE(zugestellt, QStringList({"Klick Tarif: Einfach, 20 Cent", "Klick 20 Cent"}));
    // The coin's handler ran to its end.
    QVERIFY(Zeilen.indexOf(QRegularExpression(QStringLiteral("\\d+ ZwanzigerBtnClick endet ")))
            > 0);
}

void TLehrstundeTest::klickzieleTragenDieNamenDesVorlesers()
{
    Aufbauen(10);
    const QStringList ziele = Klickziele(*Fenster);
    for (const char* name : {"10 Cent", "2 Euro", "Falsches 50-Cent-Stück", "C – Abbrechen",
                 "Tarif: Einfach, 20 Cent", "Tarif: Tourist, 4 Euro", "Ausgabeschale",
                 "Fahrschein"})
        QVERIFY2(ziele.contains(QString::fromUtf8(name)), name);
}

namespace {
QStringList Sortiert(QStringList Namen)
{
    Namen.sort();
    return Namen;
}
} // namespace

// What a session may name without a window is what the window's controls are named, and each
// caption is the text that its control shows.
void TLehrstundeTest::frontteileSindDieDesFensters()
{
    Aufbauen(10);
    QStringList klickziele;
    QStringList alle;
    for (const TFrontteil& teil : Frontteile()) {
        alle << teil.Name;
        if (teil.Klick)
            klickziele << teil.Name;
        if (teil.Beschriftung.isEmpty())
            continue;
        const QList<QAbstractButton*> knoepfe = Fenster->findChildren<QAbstractButton*>();
        const auto knopf = std::find_if(knoepfe.begin(), knoepfe.end(), [&teil](const QWidget* w) {
            return TLehrstunde::Steuerelementname(*w) == teil.Name;
        });
        QVERIFY2(knopf != knoepfe.end(), qPrintable(teil.Name));
        QCOMPARE((*knopf)->text(), teil.Beschriftung);
    }
    QCOMPARE(Sortiert(klickziele), Sortiert(Klickziele(*Fenster)));
    QCOMPARE(Sortiert(alle), Sortiert(Steuerelemente(*Fenster)));
}

// The README's table for teachers names every control that a click reaches, with the caption
// the front shows on it, and every key, in the order of their tables.
void TLehrstundeTest::readmeNenntJedesKlickzielUndJedeTaste()
{
    Aufbauen(10);
    QFile readme(QStringLiteral(QUENDRIX_README));
    QVERIFY(readme.open(QIODevice::ReadOnly));
    const QRegularExpression zeile(
            QStringLiteral("^\\| `(Klick|Taste) ([^`]+)` \\| (?:`Klick ([^`]+)`)? *\\| [^|]+ \\|$"),
            QRegularExpression::MultilineOption);
    QStringList klicks;
    QStringList tasten;
    for (auto treffer = zeile.globalMatch(QString::fromUtf8(readme.readAll()));
            treffer.hasNext();) {
        const QRegularExpressionMatch z = treffer.next();
        if (z.captured(1) == QLatin1String("Klick"))
            klicks << z.captured(2) + QStringLiteral(" | ") + z.captured(3);
        else
            tasten << z.captured(2);
    }
    QStringList teile;
    QStringList namen;
    for (const TFrontteil& teil : Frontteile())
        if (teil.Klick) {
            teile << teil.Name + QStringLiteral(" | ") + teil.Beschriftung.simplified();
            namen << teil.Name;
        }
    QCOMPARE(klicks, teile);
    QCOMPARE(Sortiert(namen), Sortiert(Klickziele(*Fenster)));
    QCOMPARE(tasten, Tastennamen());
}

QUENDRIX_TEST_MAIN(TLehrstundeTest)
#include "tst_uLehrstunde.moc"
