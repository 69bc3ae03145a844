// SPDX-License-Identifier: GPL-3.0-or-later
#include "Desktopklang.h"
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <numbers>
#include <optional>
#include <span>
#include <vector>

namespace {
using Uhr = std::chrono::steady_clock;
constexpr int Rate = 48000;

// A PulseAudio server of the test's own: a null sink "test" at 48 kHz mono, whose monitor the
// test records, and a socket in a temporary folder. The sink does not rewind: a rewind, which
// lets a new stream start sooner on a real device, replaces audio that the monitor has already
// handed to the recorder, and the recording would lose the tone's first milliseconds. It has its
// own home, runtime and state folders and no session bus, so that it runs as root too and touches
// nothing of the user's.
class TTestserver
{
public:
    TTestserver() = default;
    ~TTestserver() { Beenden(); }
    TTestserver(const TTestserver&) = delete;
    TTestserver& operator=(const TTestserver&) = delete;

    // Empty when the server answers, else what went wrong.
    QString Starten();
    // Ends the server at once, as a crash would.
    void Abschiessen();
    void Beenden();

    // The environment in which a client reaches this server and no other.
    QProcessEnvironment Umgebung() const;
    // Points the sound of this process at the server, for every connection opened from now.
    void Einsetzen() const;
    // The lines that pactl prints, or none if it fails.
    std::optional<QStringList> Pactl(const QStringList& Argumente) const;

private:
    QString Pfad(const QString& Name) const { return Ordner.filePath(Name); }

    QTemporaryDir Ordner;
    QProcess Server;
};

QString TTestserver::Starten()
{
    if (!Ordner.isValid())
        return QStringLiteral("kein temporärer Ordner: ") + Ordner.errorString();
    for (const auto* name : {"home", "laufzeit", "zustand"}) {
        QDir().mkpath(Pfad(name));
        // The server refuses a runtime folder that others may read.
        QFile::setPermissions(Pfad(name), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QFile skript(Pfad("server.pa"));
    if (!skript.open(QIODevice::WriteOnly))
        return skript.errorString();
    skript.write(QStringLiteral("load-module module-null-sink sink_name=test rate=%1 channels=1 "
                                "norewinds=1\n"
                                "load-module module-native-protocol-unix socket=%2 "
                                "auth-anonymous=1\n"
                                "set-default-sink test\n")
                         .arg(Rate)
                         .arg(Pfad("native"))
                         .toUtf8());
    skript.close();

    auto umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert("HOME", Pfad("home"));
    umgebung.insert("XDG_CONFIG_HOME", Pfad("home"));
    umgebung.insert("XDG_RUNTIME_DIR", Pfad("laufzeit"));
    umgebung.insert("PULSE_RUNTIME_PATH", Pfad("laufzeit"));
    umgebung.insert("PULSE_STATE_PATH", Pfad("zustand"));
    // A bus that is not there fails at once, where an unset one would be launched.
    umgebung.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + Pfad("kein-bus"));
    umgebung.remove("DISPLAY");
    umgebung.remove("WAYLAND_DISPLAY");
    Server.setProcessEnvironment(umgebung);
    Server.setProcessChannelMode(QProcess::MergedChannels);
    // -n: no default modules; the script alone sets the server up, and it stays until ended.
    Server.start("pulseaudio",
            {"-n", "--daemonize=no", "--system=no", "--use-pid-file=no", "--exit-idle-time=-1",
                    "--disallow-exit", "--realtime=no", "--high-priority=no", "--log-target=stderr",
                    "-F", Pfad("server.pa")});
    if (!Server.waitForStarted())
        return QStringLiteral("pulseaudio startet nicht: ") + Server.errorString();
    const auto frist = Uhr::now() + std::chrono::seconds(10);
    while (Uhr::now() < frist && Server.state() == QProcess::Running) {
        if (Pactl({"info"}))
            return {};
        QThread::msleep(50);
    }
    return QStringLiteral("pulseaudio antwortet nicht:\n") + Server.readAll();
}

void TTestserver::Abschiessen()
{
    Server.kill();
    Server.waitForFinished();
}

void TTestserver::Beenden()
{
    if (Server.state() == QProcess::NotRunning)
        return;
    Server.terminate();
    if (!Server.waitForFinished(3000))
        Abschiessen();
}

QProcessEnvironment TTestserver::Umgebung() const
{
    auto umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert("PULSE_SERVER", "unix:" + Pfad("native"));
    // The server's cookie and a cache for canberra's sounds; otherwise the clients would write
    // both into the user's home.
    umgebung.insert("PULSE_COOKIE", Pfad("home/.config/pulse/cookie"));
    umgebung.insert("XDG_CACHE_HOME", Pfad("home/.cache"));
    return umgebung;
}

void TTestserver::Einsetzen() const
{
    const auto umgebung = Umgebung();
    for (const auto* name : {"PULSE_SERVER", "PULSE_COOKIE", "XDG_CACHE_HOME"})
        qputenv(name, umgebung.value(name).toLocal8Bit());
}

std::optional<QStringList> TTestserver::Pactl(const QStringList& Argumente) const
{
    QProcess pactl;
    pactl.setProcessEnvironment(Umgebung());
    pactl.start("pactl", Argumente);
    if (!pactl.waitForFinished(5000) || pactl.exitStatus() != QProcess::NormalExit
            || pactl.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(pactl.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

// Records the test sink's monitor as 16-bit mono samples at Rate.
class TAufnahme
{
public:
    explicit TAufnahme(const TTestserver& Server);
    // Whether the first samples have arrived, so that nothing played from now is missed.
    bool Laeuft();
    // The samples in [-1, 1] until now.
    std::vector<double> Beenden();

private:
    QProcess Parec;
    QByteArray Daten;
};

TAufnahme::TAufnahme(const TTestserver& Server)
{
    Parec.setProcessEnvironment(Server.Umgebung());
    Parec.start("parec",
            {"-d", "test.monitor", "--format=s16le", QStringLiteral("--rate=%1").arg(Rate),
                    "--channels=1", "--latency-msec=10"});
}

bool TAufnahme::Laeuft()
{
    while (Daten.isEmpty() && Parec.waitForReadyRead(5000))
        Daten += Parec.readAllStandardOutput();
    return !Daten.isEmpty();
}

std::vector<double> TAufnahme::Beenden()
{
    Daten += Parec.readAllStandardOutput();
    Parec.kill();
    Parec.waitForFinished();
    std::vector<double> proben(std::size_t(Daten.size()) / 2);
    for (std::size_t i = 0; i < proben.size(); ++i) {
        const auto tief = std::uint8_t(Daten[qsizetype(2 * i)]);
        const auto hoch = std::uint8_t(Daten[qsizetype(2 * i + 1)]);
        proben[i] = double(std::int16_t(std::uint16_t(tief | hoch << 8))) / 32768.0;
    }
    return proben;
}

// The power of one frequency in the samples (Goertzel).
double Leistung(std::span<const double> Proben, double Frequenz)
{
    const double faktor = 2 * std::cos(2 * std::numbers::pi * Frequenz / Rate);
    double vorige = 0;
    double vorvorige = 0;
    for (const double probe : Proben) {
        const double neue = probe + faktor * vorige - vorvorige;
        vorvorige = vorige;
        vorige = neue;
    }
    return vorige * vorige + vorvorige * vorvorige - faktor * vorige * vorvorige;
}

double StaerksteFrequenz(std::span<const double> Proben)
{
    const auto staerkste = [&](double Von, double Bis, double Schritt) {
        double beste = Von;
        double besteLeistung = 0;
        for (double f = Von; f <= Bis; f += Schritt)
            if (const double leistung = Leistung(Proben, f); leistung > besteLeistung) {
                beste = f;
                besteLeistung = leistung;
            }
        return beste;
    };
    const double grob = staerkste(20, 20000, 5);
    return staerkste(grob - 5, grob + 5, 0.1);
}

// What the recording shows of the one tone in it.
struct TBefund
{
    double Spitze = 0;
    double Frequenz = 0;
    double Dauer = 0;
    // The stronger of the second and third harmonic, relative to the tone's power.
    double Obertoene = 0;
    // The peak within the first and the last half millisecond, relative to the tone's: a tone
    // that starts or stops at full strength clicks.
    double Anklang = 0;
    double Ausklang = 0;
    // The longest stretch inside the tone that stays below the threshold.
    double Luecke = 0;
};

TBefund Untersuchen(std::span<const double> Aufnahme)
{
    TBefund befund;
    const auto betrag = [](double Probe) { return std::abs(Probe); };
    for (const double probe : Aufnahme)
        befund.Spitze = std::max(befund.Spitze, betrag(probe));
    if (befund.Spitze == 0)
        return befund;
    const double schwelle = befund.Spitze / 10;
    const auto laut = [&](double Probe) { return betrag(Probe) > schwelle; };
    const auto anfang = std::size_t(std::ranges::find_if(Aufnahme, laut) - Aufnahme.begin());
    const auto ende = Aufnahme.size()
            - std::size_t(std::ranges::find_if(Aufnahme.rbegin(), Aufnahme.rend(), laut)
                    - Aufnahme.rbegin());
    const auto ton = Aufnahme.subspan(anfang, ende - anfang);
    const auto ms = [](std::size_t Proben) { return double(Proben) * 1000 / Rate; };

    befund.Dauer = ms(ton.size());
    befund.Frequenz = StaerksteFrequenz(ton);
    const double grundton = Leistung(ton, befund.Frequenz);
    befund.Obertoene
            = std::max(Leistung(ton, 2 * befund.Frequenz), Leistung(ton, 3 * befund.Frequenz))
            / grundton;
    const std::size_t rand = std::min<std::size_t>(Rate / 2000, ton.size());
    const auto spitze = [&](std::span<const double> Teil) {
        return betrag(std::ranges::max(Teil, {}, betrag)) / befund.Spitze;
    };
    befund.Anklang = spitze(ton.first(rand));
    befund.Ausklang = spitze(ton.last(rand));
    std::size_t leise = 0;
    for (const double probe : ton) {
        leise = laut(probe) ? 0 : leise + 1;
        befund.Luecke = std::max(befund.Luecke, ms(leise));
    }
    return befund;
}

// How long the call held the thread, in milliseconds.
template<typename Klang>
double Dauer(Klang Klingen)
{
    const auto beginn = Uhr::now();
    Klingen();
    return std::chrono::duration<double, std::milli>(Uhr::now() - beginn).count();
}
// What the probe, which sounds through the program's own default output, printed.
struct TProbe
{
    QString Fehler;
    QStringList Zeilen;

    // Neither the first tone, which loads the output and connects, nor the second, which does
    // not try again, is late; the default sound does not hold the window.
    bool HaeltDenTakt() const
    {
        if (Zeilen.size() != 3)
            return false;
        for (const auto& zeile : Zeilen.first(2))
            if (zeile.toDouble() < 100 || zeile.toDouble() > 130)
                return false;
        return Zeilen[2].toDouble() < 250;
    }
};

TProbe ProbeLaufen(const QString& Programm, const QProcessEnvironment& Umgebung)
{
    QProcess probe;
    probe.setProcessEnvironment(Umgebung);
    probe.start(Programm);
    // Ending includes the output's teardown at exit, which must not hang.
    if (!probe.waitForFinished(5000) || probe.exitStatus() != QProcess::NormalExit
            || probe.exitCode() != 0)
        return {QStringLiteral("Die Probe endet nicht sauber"), {}};
    return {QString::fromLocal8Bit(probe.readAllStandardError()),
            QString::fromLatin1(probe.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts)};
}
} // namespace

// The desktop's sound output against a real PulseAudio server of the test's own: what it
// plays, measured in the recording of the sink, and how it behaves when the server is missing
// or goes away.
class TTonausgabeTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void tonKlingtSauberInFrequenzUndDauer_data();
    void tonKlingtSauberInFrequenzUndDauer();
    void toeneTeilenEineVerbindungUndEinenStrom();
    void standardklangErreichtDenServer();
    void serverAusfallMachtStill();
    void stummerServerWirdAufgegeben();
    void standardausgabeHaeltTaktUndSchweigt_data();
    void standardausgabeHaeltTaktUndSchweigt();
    void ohneModulBleibtDieMaschineStillImTakt();

private:
    // The server's playback streams, one line each with its index and its client's.
    QStringList Stroeme() const
    {
        return Server.Pactl({"list", "short", "sink-inputs"})
                .value_or(QStringList {"pactl scheitert"});
    }

    TTestserver Server;
};

void TTonausgabeTest::initTestCase()
{
    const auto fehler = Server.Starten();
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
}

// Every test starts with the sound of this process pointed at the test's server.
void TTonausgabeTest::init()
{
    Server.Einsetzen();
}

void TTonausgabeTest::tonKlingtSauberInFrequenzUndDauer_data()
{
    QTest::addColumn<std::uint32_t>("frequenz");
    QTest::addColumn<std::uint32_t>("dauer");
    QTest::newRow("800 Hz 100 ms, der Ton des Automaten") << 800u << 100u;
    QTest::newRow("440 Hz 250 ms") << 440u << 250u;
    QTest::newRow("1000 Hz 30 ms, kürzer als der Vorlauf") << 1000u << 30u;
}

void TTonausgabeTest::tonKlingtSauberInFrequenzUndDauer()
{
    QFETCH(std::uint32_t, frequenz);
    QFETCH(std::uint32_t, dauer);
    TAufnahme aufnahme(Server);
    QVERIFY(aufnahme.Laeuft());

    // The first tone of a new output, which connects meanwhile.
    TDesktopklang klang;
    const double gehalten = Dauer([&] { klang.Ton(frequenz, dauer); });
    QTest::qWait(400);
    const auto befund = Untersuchen(aufnahme.Beenden());

    QVERIFY2(gehalten >= dauer && gehalten <= dauer + 30, qPrintable(QString::number(gehalten)));
    QVERIFY2(befund.Spitze > 0.1, "kein Ton in der Aufnahme");
    QVERIFY2(std::abs(befund.Frequenz - frequenz) <= 5,
            qPrintable(QString::number(befund.Frequenz)));
    QVERIFY2(std::abs(befund.Dauer - dauer) <= 15, qPrintable(QString::number(befund.Dauer)));
    QVERIFY2(befund.Obertoene < 1e-3, qPrintable(QString::number(befund.Obertoene)));
    QVERIFY2(befund.Anklang < 0.5, qPrintable(QString::number(befund.Anklang)));
    QVERIFY2(befund.Ausklang < 0.5, qPrintable(QString::number(befund.Ausklang)));
    QVERIFY2(befund.Luecke < 2, qPrintable(QString::number(befund.Luecke)));
}

void TTonausgabeTest::toeneTeilenEineVerbindungUndEinenStrom()
{
    QTRY_COMPARE(Stroeme(), QStringList());
    {
        TDesktopklang klang;
        klang.Ton(800, 30);
        const auto nachErstem = Stroeme();
        QCOMPARE(nachErstem.size(), 1);
        klang.Ton(800, 30);
        klang.Ton(1000, 30);
        QCOMPARE(Stroeme(), nachErstem);
    }
    QTRY_COMPARE(Stroeme(), QStringList());
}

void TTonausgabeTest::standardklangErreichtDenServer()
{
    TAufnahme aufnahme(Server);
    QVERIFY(aufnahme.Laeuft());
    TDesktopklang klang;
    klang.Standardklang();
    QTest::qWait(1500);
    QVERIFY2(Untersuchen(aufnahme.Beenden()).Spitze > 0.05, "keine Glocke in der Aufnahme");
}

void TTonausgabeTest::serverAusfallMachtStill()
{
    TTestserver vergehender;
    const auto fehler = vergehender.Starten();
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
    vergehender.Einsetzen();
    TDesktopklang klang;
    klang.Ton(800, 30);
    klang.Standardklang();
    // Connected and playing before the server goes.
    QVERIFY(!vergehender.Pactl({"list", "short", "sink-inputs"}).value_or(QStringList()).isEmpty());

    vergehender.Abschiessen();
    for (int i = 0; i < 2; ++i) {
        const double gehalten = Dauer([&] { klang.Ton(800, 100); });
        QVERIFY2(gehalten >= 100 && gehalten <= 130, qPrintable(QString::number(gehalten)));
    }
    QVERIFY(Dauer([&] { klang.Standardklang(); }) < 100);
}

void TTonausgabeTest::stummerServerWirdAufgegeben()
{
    // A socket that takes the connection and never answers: the system keeps it waiting, as
    // the test handles no events meanwhile.
    QTemporaryDir ordner;
    QLocalServer stumm;
    QVERIFY(stumm.listen(ordner.filePath("native")));
    qputenv("PULSE_SERVER", ("unix:" + ordner.filePath("native")).toLocal8Bit());
    TDesktopklang klang;
    // The default sound waits for the server at most as long as connecting may take.
    const double gewartet = Dauer([&] { klang.Standardklang(); });
    QVERIFY2(gewartet >= 150 && gewartet <= 250, qPrintable(QString::number(gewartet)));
    for (int i = 0; i < 2; ++i) {
        const double gehalten = Dauer([&] { klang.Ton(800, 100); });
        QVERIFY2(gehalten >= 100 && gehalten <= 130, qPrintable(QString::number(gehalten)));
    }
}

void TTonausgabeTest::standardausgabeHaeltTaktUndSchweigt_data()
{
    QTest::addColumn<bool>("mitServer");
    QTest::newRow("ohne Server") << false;
    QTest::newRow("mit Server") << true;
}

void TTonausgabeTest::standardausgabeHaeltTaktUndSchweigt()
{
    QFETCH(bool, mitServer);
    QTemporaryDir leer;
    auto umgebung = Server.Umgebung();
    if (!mitServer)
        umgebung.insert("PULSE_SERVER", "unix:" + leer.filePath("native"));
    const TProbe probe = ProbeLaufen(KLANGPROBE, umgebung);
    QCOMPARE(probe.Fehler, QString());
    QVERIFY(probe.HaeltDenTakt());
}

void TTonausgabeTest::ohneModulBleibtDieMaschineStillImTakt()
{
    QTemporaryDir ordner;
    const QString allein = ordner.filePath("klangprobe");
    QVERIFY(QFile::copy(KLANGPROBE, allein));
    const TProbe probe = ProbeLaufen(allein, Server.Umgebung());
    QVERIFY2(
            probe.Fehler.startsWith(QStringLiteral("Die Klangausgabe „%1“ lässt sich nicht laden: ")
                                            .arg(ordner.filePath("quendrix-klang.so"))),
            qPrintable(probe.Fehler));
    QVERIFY(probe.Fehler.endsWith(QStringLiteral(" Die Maschine bleibt still.\n")));
    QVERIFY(probe.HaeltDenTakt());
}

QTEST_GUILESS_MAIN(TTonausgabeTest)
#include "tst_Tonausgabe.moc"
