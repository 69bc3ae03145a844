// SPDX-License-Identifier: GPL-3.0-or-later
#include "Exception.h"
#include "TApplication.h"
#include "TImage.h"
#include "Testhilfe.h"
#include "uOhneVerzoegerung.h"
#include "uZeit.h"
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <thread>

using namespace std::chrono_literals;

namespace {
using Uhr = std::chrono::steady_clock;

// Runs f when the events are next handled; it is dropped if its receiver goes first.
template<typename Aufruf>
void einreihen(QObject& empfaenger, Aufruf f)
{
    QMetaObject::invokeMethod(&empfaenger, std::move(f), Qt::QueuedConnection);
}

double millisekunden(Uhr::duration dauer)
{
    return std::chrono::duration<double, std::milli>(dauer).count();
}

QList<std::int32_t> alsListe(const std::vector<std::int32_t>& werte)
{
    return QList<std::int32_t>(werte.begin(), werte.end());
}

// Counts its repaints; Beim Malen, when set, runs inside each.
class TZaehlbild : public TImage
{
public:
    int Malvorgaenge = 0;
    std::function<void()> BeimMalen;

protected:
    void paintEvent(QPaintEvent* ereignis) override
    {
        ++Malvorgaenge;
        if (BeimMalen)
            BeimMalen();
        TImage::paintEvent(ereignis);
    }
};

// Runs Bei Eingabe for a mouse press, a key press or a close request, queued for the next time
// the events are handled as the window system would deliver them.
class TEingabeflaeche : public QWidget
{
public:
    std::function<void()> BeiEingabe;

    // QEvent::None stands for an action of assistive technology, which comes as no input event.
    void Einreihen(QEvent::Type Art)
    {
        if (Art == QEvent::None) {
            Application->Ausloesen([this] { BeiEingabe(); });
            return;
        }
        const QPointF punkt(1, 1);
        std::unique_ptr<QEvent> ereignis;
        if (Art == QEvent::MouseButtonPress)
            ereignis = std::make_unique<QMouseEvent>(
                    Art, punkt, punkt, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        else if (Art == QEvent::KeyPress || Art == QEvent::KeyRelease)
            ereignis = std::make_unique<QKeyEvent>(Art, Qt::Key_Space, Qt::NoModifier);
        else
            ereignis = std::make_unique<QCloseEvent>();
        // The event queue takes the event over.
        QCoreApplication::postEvent(this, ereignis.release());
    }

protected:
    void mousePressEvent(QMouseEvent*) override { BeiEingabe(); }
    void keyPressEvent(QKeyEvent*) override { BeiEingabe(); }
    // A button clicks as Space is released.
    void keyReleaseEvent(QKeyEvent*) override { BeiEingabe(); }
    void closeEvent(QCloseEvent*) override { BeiEingabe(); }
};

// While it lives, one unit of the delay lasts Einheit; afterwards a millisecond again.
class TEinheit
{
public:
    explicit TEinheit(std::chrono::duration<double, std::milli> Einheit)
    {
        Zeit.SetTempo(1 / Einheit.count());
    }
    ~TEinheit() { Zeit.SetTempo(1); }
    TEinheit(const TEinheit&) = delete;
    TEinheit& operator=(const TEinheit&) = delete;
};

// The tests of a run of delays let a unit last long enough that the work between the steps
// and the lateness of a wake-up on a busy machine are small beside it.
constexpr auto LangeEinheit = 20ms;

// Lets more than a unit pass, so that the next delay stands alone and starts a schedule of its
// own.
void vereinzeln(Uhr::duration einheit = 1ms)
{
    std::this_thread::sleep_for(3 * einheit / 2);
}

// A stopwatch of its own, all fields 0, whose ticks are set by the test.
struct TUhrMitTakt
{
    std::uint32_t Takt = 0;
    TZeit Uhr;

    TUhrMitTakt()
    {
        Uhr.SetTaktgeber([this] { return Takt; });
    }
};
} // namespace

class TZeitTest : public QObject
{
    Q_OBJECT

private slots:
    void pauseOhneVerzoegerungGibtDieVorigeZurueck();
    void wartenOhnePositiveDauerBehandeltNichts_data();
    void wartenOhnePositiveDauerBehandeltNichts();
    void groessteDauerWirdAngenommen();
    void wartenBehandeltWartendeEreignisse_data();
    void wartenBehandeltWartendeEreignisse();
    void einzelnesWartenDauertMindestensNEinheiten_data();
    void einzelnesWartenDauertMindestensNEinheiten();
    void folgeVonWartenDauertIhreSumme_data();
    void folgeVonWartenDauertIhreSumme();
    void verspaetetesWeckenWirdBisZurGrenzeAufgeholt_data();
    void verspaetetesWeckenWirdBisZurGrenzeAufgeholt();
    void erstesWartenEinesHandlersBeginntNeu();
    void beendetesWartenHinterlaesstKeineFrist();
    void verschachteltesWartenVerkuerztDasAeussereNicht_data();
    void verschachteltesWartenVerkuerztDasAeussereNicht();
    void malenUndZeitgeberVerlaengernDasWartenNicht_data();
    void malenUndZeitgeberVerlaengernDasWartenNicht();
    void fehlerImVerschachteltenHandlerWirdGemeldet_data();
    void fehlerImVerschachteltenHandlerWirdGemeldet();

    void dauerAlsTextTrenntSekundenUndMillisekunden_data();
    void dauerAlsTextTrenntSekundenUndMillisekunden();
    void dauerBleibtNullBisZumErstenStoppen();
    void stoppenOhneStartenMisstAbNull();
    void jedesStoppenMisstVomLetztenStarten();
    void groessterTaktPasstInsFeld();
    void taktUeberInt32WirftBereichsfehler_data();
    void taktUeberInt32WirftBereichsfehler();
};

void TZeitTest::wartenOhnePositiveDauerBehandeltNichts_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("echt");
    QTest::addColumn<bool>("ueberlauf");

    for (const bool echt : {false, true}) {
        const char* pause = echt ? "echte Pause" : "ohne Verzoegerung";
        QTest::addRow("0, %s", pause) << 0 << echt << false;
        QTest::addRow("-5, %s", pause) << -5 << echt << false;
        QTest::addRow("-95869 ohne Ueberlauf, %s", pause) << -95869 << echt << false;
        QTest::addRow("95870 laeuft ueber, %s", pause) << 95870 << echt << true;
        QTest::addRow("-95870 laeuft ueber, %s", pause) << -95870 << echt << true;
    }
}

void TZeitTest::wartenOhnePositiveDauerBehandeltNichts()
{
    QFETCH(int, n);
    QFETCH(bool, echt);
    QFETCH(bool, ueberlauf);

    std::optional<TOhneVerzoegerung> ohne;
    if (!echt)
        ohne.emplace();
    QObject empfaenger;
    bool behandelt = false;
    einreihen(empfaenger, [&behandelt] { behandelt = true; });

    if (ueberlauf)
        QVERIFY_THROWS_EXCEPTION(EIntOverflow, Zeit.Warten(n));
    else
        Zeit.Warten(n);

    QVERIFY(!behandelt);
    if (ohne)
        QVERIFY(ohne->Wartezeiten.empty());
}

void TZeitTest::groessteDauerWirdAngenommen()
{
    TOhneVerzoegerung ohne;
    QObject empfaenger;
    bool behandelt = false;
    einreihen(empfaenger, [&behandelt] { behandelt = true; });

    Zeit.Warten(95869);

    QCOMPARE(alsListe(ohne.Wartezeiten), QList<std::int32_t>({95869}));
    QVERIFY(behandelt);
}

void TZeitTest::wartenBehandeltWartendeEreignisse_data()
{
    QTest::addColumn<bool>("echt");
    QTest::addColumn<double>("einheitMs");

    QTest::newRow("echte Pause") << true << 1.0;
    QTest::newRow("ohne Verzoegerung") << false << 1.0;
    // The deadline has passed before the delay first looks at the clock.
    QTest::newRow("Einheit kuerzer als der Aufruf") << true << 1e-6;
}

void TZeitTest::wartenBehandeltWartendeEreignisse()
{
    QFETCH(bool, echt);
    QFETCH(double, einheitMs);

    const TEinheit einheit {std::chrono::duration<double, std::milli>(einheitMs)};
    TZaehlbild bild;
    bild.resize(20, 10);
    bild.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bild));
    std::optional<TOhneVerzoegerung> ohne;
    if (!echt)
        ohne.emplace();
    QObject empfaenger;
    bool behandelt = false;
    einreihen(empfaenger, [&behandelt] { behandelt = true; });
    bild.Malvorgaenge = 0;
    bild.update();

    Zeit.Warten(5);

    QVERIFY(behandelt);
    QVERIFY(bild.Malvorgaenge > 0);
    if (ohne)
        QCOMPARE(alsListe(ohne->Wartezeiten), QList<std::int32_t>({5}));
}

void TZeitTest::einzelnesWartenDauertMindestensNEinheiten_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("pauseInEinheiten");

    QTest::newRow("1 nach 1,5 Einheiten Pause") << 1 << 1.5;
    QTest::newRow("4 nach 1,5 Einheiten Pause") << 4 << 1.5;
    QTest::newRow("1 nach 10 Einheiten Pause") << 1 << 10.0;
}

void TZeitTest::einzelnesWartenDauertMindestensNEinheiten()
{
    QFETCH(int, n);
    QFETCH(double, pauseInEinheiten);

    const TEinheit einheit(LangeEinheit);
    Zeit.Warten(n);
    std::this_thread::sleep_for(pauseInEinheiten * LangeEinheit);

    const auto beginn = Uhr::now();
    Zeit.Warten(n);
    const auto dauer = Uhr::now() - beginn;

    QVERIFY2(dauer >= n * LangeEinheit, qPrintable(QString::number(millisekunden(dauer)) + " ms"));
}

void TZeitTest::folgeVonWartenDauertIhreSumme_data()
{
    QTest::addColumn<double>("arbeitInEinheiten");
    QTest::addColumn<bool>("imHandler");

    QTest::newRow("ohne Arbeit zwischen den Schritten") << 0.0 << false;
    QTest::newRow("mit 0,4 Einheiten Arbeit je Schritt") << 0.4 << false;
    QTest::newRow("mit Arbeit, in einem verschachtelten Handler") << 0.4 << true;
}

void TZeitTest::folgeVonWartenDauertIhreSumme()
{
    QFETCH(double, arbeitInEinheiten);
    QFETCH(bool, imHandler);

    constexpr int schritte = 10;
    const TEinheit einheit(LangeEinheit);
    const auto arbeit = std::chrono::duration_cast<Uhr::duration>(arbeitInEinheiten * LangeEinheit);
    std::optional<Uhr::duration> dauer;
    const auto folge = [&] {
        const auto beginn = Uhr::now();
        for (int schritt = 0; schritt < schritte; ++schritt) {
            if (schritt > 0)
                std::this_thread::sleep_for(arbeit);
            Zeit.Warten(1);
        }
        dauer = Uhr::now() - beginn;
    };
    vereinzeln(LangeEinheit);
    if (imHandler) {
        TEingabeflaeche flaeche;
        flaeche.BeiEingabe = folge;
        flaeche.Einreihen(QEvent::MouseButtonPress);
        Zeit.Warten(1);
    } else
        folge();

    QVERIFY(dauer);
    // Were each step to wait its unit after its work, the run would last 3.6 units longer.
    QVERIFY2(*dauer >= schritte * LangeEinheit && *dauer < (schritte + 1) * LangeEinheit,
            qPrintable(QString::number(millisekunden(*dauer)) + " ms"));
}

void TZeitTest::verspaetetesWeckenWirdBisZurGrenzeAufgeholt_data()
{
    QTest::addColumn<double>("verspaetung");
    QTest::addColumn<double>("luecke");
    QTest::addColumn<bool>("weiter");

    // In units: how late the delay before woke after its deadline, and how long after that
    // the next began.
    QTest::newRow("puenktlich") << 0.0 << 0.3 << true;
    QTest::newRow("eine Einheit spaet, aufgeholt") << 1.0 << 0.3 << true;
    QTest::newRow("vier Einheiten spaet, aufgeholt") << 4.0 << 0.3 << true;
    QTest::newRow("an der Grenze, aufgeholt") << double(Nachholgrenze) << 1.0 << true;
    QTest::newRow("ueber der Grenze, neu") << Nachholgrenze + 0.5 << 0.0 << false;
    QTest::newRow("langer Halt von 5 s, neu ohne Stauchen") << 5000.0 << 0.0 << false;
    QTest::newRow("puenktlich, dann lange Arbeit, neu") << 0.0 << 1.5 << false;
}

// The rule on points of time that the test sets: no clock is read.
void TZeitTest::verspaetetesWeckenWirdBisZurGrenzeAufgeholt()
{
    QFETCH(double, verspaetung);
    QFETCH(double, luecke);
    QFETCH(bool, weiter);

    constexpr int n = 10;
    const auto einheit = std::chrono::duration<double, std::nano>(Zeit.GetEinheit());
    const auto einheiten = [&](double Anzahl) {
        return std::chrono::duration_cast<Uhr::duration>(Anzahl * einheit);
    };
    const Uhr::time_point frist(std::chrono::hours(1));
    const TApplication::TSchluss vorige {frist, frist + einheiten(verspaetung)};
    const auto beginn = vorige.Erwacht + einheiten(luecke);

    const auto naechste = TApplication::Frist(vorige, beginn, einheiten(n), Zeit.GetAnschluss());

    QCOMPARE(naechste, (weiter ? frist : beginn) + einheiten(n));
    // Without a delay before, every delay starts anew.
    QCOMPARE(TApplication::Frist(std::nullopt, beginn, einheiten(n), Zeit.GetAnschluss()),
            beginn + einheiten(n));
}

// Out of service ends a delay long before its deadline; a delay after the machine is back, as
// in a test that builds a new window, must not go on from that deadline and last the rest of
// the first as well.
void TZeitTest::beendetesWartenHinterlaesstKeineFrist()
{
    const TEinheit einheit(LangeEinheit);
    vereinzeln(LangeEinheit);
    std::optional<THaken<bool>::TWache> beendet;
    // Ends before the guard does, and with it a timer that the delay did not reach.
    const QObject ausloeser;
    QTimer::singleShot(LangeEinheit / 4, &ausloeser,
            [&beendet] { beendet.emplace(Application->SetRuhenBeendet(true)); });
    Zeit.Warten(10);
    beendet.reset();

    const auto beginn = Uhr::now();
    Zeit.Warten(1);
    const auto dauer = Uhr::now() - beginn;
    QVERIFY2(dauer >= LangeEinheit && dauer < 3 * LangeEinheit,
            qPrintable(QString::number(millisekunden(dauer)) + " ms"));
}

void TZeitTest::erstesWartenEinesHandlersBeginntNeu()
{
    const TEinheit einheit(LangeEinheit);
    TEingabeflaeche flaeche;
    int handler = 0;
    Uhr::duration zweites {};
    // The first handler queues the second, which the loop then starts at once, as it would a
    // click that came in meanwhile.
    flaeche.BeiEingabe = [&] {
        const auto beginn = Uhr::now();
        Zeit.Warten(1);
        if (++handler == 1)
            flaeche.Einreihen(QEvent::MouseButtonPress);
        else
            zweites = Uhr::now() - beginn;
    };
    flaeche.Einreihen(QEvent::MouseButtonPress);

    Zeit.Warten(1);

    QCOMPARE(handler, 2);
    QVERIFY2(zweites >= LangeEinheit, qPrintable(QString::number(millisekunden(zweites)) + " ms"));
}

void TZeitTest::verschachteltesWartenVerkuerztDasAeussereNicht_data()
{
    QTest::addColumn<QEvent::Type>("art");
    QTest::addColumn<bool>("inFolge");

    for (const bool inFolge : {false, true}) {
        const char* wo = inFolge ? "in einer Folge" : "allein";
        QTest::addRow("Mausklick, %s", wo) << QEvent::MouseButtonPress << inFolge;
        QTest::addRow("Tastendruck, %s", wo) << QEvent::KeyPress << inFolge;
        QTest::addRow("Taste losgelassen, %s", wo) << QEvent::KeyRelease << inFolge;
        QTest::addRow("Schliessen, %s", wo) << QEvent::Close << inFolge;
        QTest::addRow("Aktion eines Hilfsmittels, %s", wo) << QEvent::None << inFolge;
    }
}

void TZeitTest::verschachteltesWartenVerkuerztDasAeussereNicht()
{
    QFETCH(QEvent::Type, art);
    QFETCH(bool, inFolge);

    TEingabeflaeche flaeche;
    bool innenFertig = false;
    Uhr::duration innen {};
    flaeche.BeiEingabe = [&] {
        const auto beginn = Uhr::now();
        Zeit.Warten(30);
        innen = Uhr::now() - beginn;
        innenFertig = true;
    };

    // In a run the interrupted delay goes on from the deadline of the one before, which ends
    // 20 ms after the run began.
    vereinzeln();
    const auto beginn = Uhr::now();
    if (inFolge)
        Zeit.Warten(20);
    flaeche.Einreihen(art);
    Zeit.Warten(20);
    const auto aussen = Uhr::now() - beginn;
    const auto soll = (inFolge ? 40ms : 20ms) + innen;

    QVERIFY(innenFertig);
    // A lower bound only: the nested delay's time comes on top of the outer one's.
    QVERIFY2(innen >= 30ms, qPrintable(QString::number(millisekunden(innen)) + " ms innen"));
    QVERIFY2(aussen >= soll,
            qPrintable(QStringLiteral("%1 ms aussen, %2 ms innen")
                               .arg(millisekunden(aussen))
                               .arg(millisekunden(innen))));
}

void TZeitTest::malenUndZeitgeberVerlaengernDasWartenNicht_data()
{
    QTest::addColumn<bool>("malen");

    QTest::newRow("Neuzeichnen") << true;
    QTest::newRow("Zeitgeber") << false;
}

void TZeitTest::malenUndZeitgeberVerlaengernDasWartenNicht()
{
    QFETCH(bool, malen);

    // Each takes most of the delay: were it counted as a nested handler, the delay would last
    // 80 ms plus 60.
    const auto arbeit = [] { std::this_thread::sleep_for(60ms); };
    TZaehlbild bild;
    bild.resize(20, 10);
    bild.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bild));
    bild.BeimMalen = malen ? std::function<void()>(arbeit) : nullptr;
    if (malen)
        bild.update();
    else
        QTimer::singleShot(0, &bild, arbeit);

    vereinzeln();
    const auto beginn = Uhr::now();
    Zeit.Warten(80);
    const auto dauer = Uhr::now() - beginn;

    QVERIFY2(dauer >= 80ms && dauer < 125ms,
            qPrintable(QString::number(millisekunden(dauer)) + " ms"));
}

void TZeitTest::fehlerImVerschachteltenHandlerWirdGemeldet_data()
{
    QTest::addColumn<bool>("eigener");
    QTest::addColumn<QString>("meldung");
    QTest::addColumn<QString>("bericht");

    QTest::newRow("Fehler des Programms")
            << true << QStringLiteral("Münzprüfer klemmt") << QStringLiteral("Münzprüfer klemmt");
    // A library's own text is English; the report says in German what happened around it.
    QTest::newRow("Standardfehler")
            << false << QStringLiteral("bad counter")
            << QStringLiteral("Ein unerwarteter Fehler ist aufgetreten: bad counter");
}

void TZeitTest::fehlerImVerschachteltenHandlerWirdGemeldet()
{
    QFETCH(bool, eigener);
    QFETCH(QString, meldung);
    QFETCH(QString, bericht);

    TFehlerprotokoll protokoll;
    QObject empfaenger;
    bool danach = false;
    einreihen(empfaenger, [&] {
        if (eigener)
            throw Exception(meldung);
        throw std::runtime_error(meldung.toStdString());
    });
    einreihen(empfaenger, [&danach] { danach = true; });

    Zeit.Warten(5);

    QCOMPARE(protokoll.Meldungen, QStringList {bericht});
    QVERIFY(danach);
}

void TZeitTest::dauerAlsTextTrenntSekundenUndMillisekunden_data()
{
    QTest::addColumn<int>("dauer");
    QTest::addColumn<QString>("text");

    QTest::newRow("0 ms") << 0 << "0:0";
    QTest::newRow("999 ms") << 999 << "0:999";
    QTest::newRow("1000 ms") << 1000 << "1:0";
    QTest::newRow("1005 ms ohne fuehrende Nullen") << 1005 << "1:5";
    QTest::newRow("2000 ms") << 2000 << "2:0";
    QTest::newRow("61234 ms") << 61234 << "61:234";
    QTest::newRow("rueckwaerts -1500 ms") << -1500 << "0:-1500";
}

void TZeitTest::dauerAlsTextTrenntSekundenUndMillisekunden()
{
    QFETCH(int, dauer);
    QFETCH(QString, text);

    TUhrMitTakt uhr;
    uhr.Takt = 5000;
    uhr.Uhr.Starten();
    uhr.Takt = std::uint32_t(5000 + dauer);
    uhr.Uhr.Stoppen();

    QCOMPARE(uhr.Uhr.GetDauer(), dauer);
    QCOMPARE(uhr.Uhr.DauerAlsText(), text);
}

void TZeitTest::dauerBleibtNullBisZumErstenStoppen()
{
    TUhrMitTakt uhr;
    uhr.Takt = 1234;
    uhr.Uhr.Starten();

    QCOMPARE(uhr.Uhr.GetStartzeit(), 1234);
    QCOMPARE(uhr.Uhr.GetStoppzeit(), 0);
    QCOMPARE(uhr.Uhr.GetDauer(), 0);
    QCOMPARE(uhr.Uhr.DauerAlsText(), QStringLiteral("0:0"));
}

void TZeitTest::stoppenOhneStartenMisstAbNull()
{
    TUhrMitTakt uhr;
    uhr.Takt = 4321;
    uhr.Uhr.Stoppen();

    QCOMPARE(uhr.Uhr.GetStartzeit(), 0);
    QCOMPARE(uhr.Uhr.GetStoppzeit(), 4321);
    QCOMPARE(uhr.Uhr.GetDauer(), 4321);
}

void TZeitTest::jedesStoppenMisstVomLetztenStarten()
{
    TUhrMitTakt uhr;
    uhr.Takt = 100;
    uhr.Uhr.Starten();
    uhr.Takt = 300;
    uhr.Uhr.Stoppen();
    QCOMPARE(uhr.Uhr.GetDauer(), 200);

    uhr.Takt = 450;
    uhr.Uhr.Stoppen();
    QCOMPARE(uhr.Uhr.GetDauer(), 350);

    uhr.Takt = 500;
    uhr.Uhr.Starten();
    uhr.Takt = 520;
    uhr.Uhr.Stoppen();
    QCOMPARE(uhr.Uhr.GetStartzeit(), 500);
    QCOMPARE(uhr.Uhr.GetStoppzeit(), 520);
    QCOMPARE(uhr.Uhr.GetDauer(), 20);
}

void TZeitTest::groessterTaktPasstInsFeld()
{
    TUhrMitTakt uhr;
    uhr.Takt = 2147483647u;
    uhr.Uhr.Starten();
    uhr.Uhr.Stoppen();

    QCOMPARE(uhr.Uhr.GetStartzeit(), 2147483647);
    QCOMPARE(uhr.Uhr.GetStoppzeit(), 2147483647);
    QCOMPARE(uhr.Uhr.GetDauer(), 0);
}

void TZeitTest::taktUeberInt32WirftBereichsfehler_data()
{
    QTest::addColumn<std::uint32_t>("takt");

    QTest::newRow("2^31") << std::uint32_t(2147483648u);
    QTest::newRow("2^32 - 1") << std::uint32_t(4294967295u);
}

void TZeitTest::taktUeberInt32WirftBereichsfehler()
{
    QFETCH(std::uint32_t, takt);

    TUhrMitTakt uhr;
    uhr.Takt = 100;
    uhr.Uhr.Starten();
    uhr.Takt = 300;
    uhr.Uhr.Stoppen();

    uhr.Takt = takt;
    QVERIFY_THROWS_EXCEPTION(ERangeError, uhr.Uhr.Starten());
    QCOMPARE(uhr.Uhr.GetStartzeit(), 0);
    QVERIFY_THROWS_EXCEPTION(ERangeError, uhr.Uhr.Stoppen());
    QCOMPARE(uhr.Uhr.GetStoppzeit(), 0);
    QCOMPARE(uhr.Uhr.GetDauer(), 200);

    // The failed Starten left 0, so the next Stoppen measures from there.
    uhr.Takt = 700;
    uhr.Uhr.Stoppen();
    QCOMPARE(uhr.Uhr.GetDauer(), 700);
}

void TZeitTest::pauseOhneVerzoegerungGibtDieVorigeZurueck()
{
    TOhneVerzoegerung aussen;
    {
        TOhneVerzoegerung innen;
        Zeit.Warten(3);
        QCOMPARE(innen.Wartezeiten, std::vector<std::int32_t>({3}));
    }
    Zeit.Warten(4);
    QCOMPARE(aussen.Wartezeiten, std::vector<std::int32_t>({4}));
}

QUENDRIX_TEST_MAIN(TZeitTest)
#include "tst_uZeit.moc"
