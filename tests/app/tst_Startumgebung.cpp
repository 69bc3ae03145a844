// SPDX-License-Identifier: GPL-3.0-or-later
#include "Xsitzung.h"
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <algorithm>
#include <csignal>
#include <linux/close_range.h>
#include <memory>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>
#include <vector>

// The surroundings the program starts in, one table: a standard channel closed, no screen or
// one that does not answer, a platform that needs none, a platform unknown or not installed, the
// command of a tree installed without its data folder, a signal to end where the window system
// holds the program or its report shows. Each case runs the real program, a copy without its sound
// module, so that it writes a line to standard error as soon as its window shows; it must end with
// its status and say only what the row expects, in German or in the language it asks for, never
// hang or abort.
class TStartumgebungTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void startEndetWieErwartet_data();
    void startEndetWieErwartet();
    void erstesBildWartetNichtAufDenSitzungsbus_data();
    void erstesBildWartetNichtAufDenSitzungsbus();
    void verlorenerXServerEndetMitSeinerZeile_data();
    void verlorenerXServerEndetMitSeinerZeile();

private:
    QTemporaryDir Baum;
    QString Programm;
    QString Befehl;
};

namespace {
// Standard error as a pipe whose reader has gone.
constexpr int FehlerOhneLeser = -2;
// No more than eight open files, which the X backing store's shared memory needs more than.
constexpr int AchtDateien = -3;

// A sanitized build needs more time to start and to close.
constexpr int Zeitgrenze = 30000;

// What the test does once the program runs.
enum class TAblauf {
    // The machine's window shows and is closed as the close box closes it.
    Fenster,
    // The program's report shows and is closed.
    Bericht,
    // The program ends by itself.
    Ende,
    // The program keeps running without a screen until the test ends it.
    Laeuft,
    // The window or the report shows, and SIGTERM asks the program to end.
    Signal,
};

// A display number that no X server on this machine holds.
QString ToterBildschirm()
{
    for (int nummer = 500;; ++nummer)
        if (!QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(nummer))
                && !QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(nummer)))
            return QStringLiteral(":%1").arg(nummer);
}

bool Ausfuehrbar(const QString& Quelle, const QString& Ziel)
{
    return QFile::copy(Quelle, Ziel)
            && QFile::setPermissions(Ziel,
                    QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                            | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
}

// The program's surroundings before a row changes them: the X server, no sound server and a
// private runtime folder.
QProcessEnvironment Grundumgebung(const QString& Laufzeit)
{
    QProcessEnvironment werte = QProcessEnvironment::systemEnvironment();
    werte.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    werte.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:/nonexistent"));
    werte.insert(QStringLiteral("XDG_RUNTIME_DIR"), Laufzeit);
    for (const char* name : {"WAYLAND_DISPLAY", "WAYLAND_SOCKET", "XDG_SESSION_TYPE"})
        werte.remove(QLatin1String(name));
    return werte;
}

// A copy of the program beside a qt.conf whose plugin folder holds Qt's plugins less the
// platform plugins whose files begin with Verborgen: Qt and the probe see none of those.
QString OhnePlugins(const QString& Programm, const QString& Verborgen, const QDir& Ordner)
{
    const QDir system(QLibraryInfo::path(QLibraryInfo::PluginsPath));
    if (!Ausfuehrbar(Programm, Ordner.filePath(QStringLiteral("quendrix")))
            || !Ordner.mkpath(QStringLiteral("plugins/platforms")))
        return QString();
    QFile einstellungen(Ordner.filePath(QStringLiteral("qt.conf")));
    if (!einstellungen.open(QIODevice::WriteOnly)
            || einstellungen.write("[Paths]\nPlugins=plugins\n") < 0)
        return QString();
    for (const QString& art : system.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (art != QLatin1String("platforms")
                && !QFile::link(system.filePath(art), Ordner.filePath("plugins/" + art)))
            return QString();
    const QDir plattformen(system.filePath(QStringLiteral("platforms")));
    for (const QString& datei : plattformen.entryList(QDir::Files))
        if (!datei.startsWith(Verborgen)
                && !QFile::link(
                        plattformen.filePath(datei), Ordner.filePath("plugins/platforms/" + datei)))
            return QString();
    return Ordner.filePath(QStringLiteral("quendrix"));
}

// A socket that takes connections as a Wayland compositor's does and answers nothing; -1 where
// it cannot be made.
int ScheinCompositor(const QString& Pfad)
{
    const QByteArray pfad = QFile::encodeName(Pfad);
    sockaddr_un adresse {};
    adresse.sun_family = AF_UNIX;
    if (std::size_t(pfad.size()) >= sizeof adresse.sun_path)
        return -1;
    std::copy(pfad.begin(), pfad.end(), adresse.sun_path);
    const int sockel = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (sockel >= 0
            && (::bind(sockel, reinterpret_cast<const sockaddr*>(&adresse), sizeof adresse) != 0
                    || ::listen(sockel, 16) != 0)) {
        ::close(sockel);
        return -1;
    }
    return sockel;
}

// A helper process that the test starts and that ends with the case, however the case ends.
struct THelfer
{
    QProcess Prozess;

    ~THelfer()
    {
        if (Prozess.state() != QProcess::NotRunning) {
            Prozess.kill();
            Prozess.waitForFinished();
        }
    }
};

// Starts a helper and waits for the first line it prints once it is ready; null where it
// prints none.
std::unique_ptr<THelfer> HelferStarten(const QString& Programm, const QStringList& Argumente)
{
    auto helfer = std::make_unique<THelfer>();
    helfer->Prozess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    helfer->Prozess.start(Programm, Argumente);
    if (!helfer->Prozess.waitForStarted() || !helfer->Prozess.waitForReadyRead(Zeitgrenze))
        return nullptr;
    return helfer;
}

// A bus daemon that answers at once and starts no service: the accessibility status is asked
// and refused as on a desktop without it.
const char* const Buseinstellungen = R"(<!DOCTYPE busconfig PUBLIC
 "-//freedesktop//DTD D-BUS Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=/tmp</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";

// Starts the program, adds the seconds until its first frame to Zeiten, and ends it as a
// session's end asks, with the bus still holding it up.
void ErstesBildMessen(
        const QString& Programm, const QProcessEnvironment& Werte, std::vector<double>& Zeiten)
{
    THelfer automat;
    automat.Prozess.setProcessEnvironment(Werte);
    automat.Prozess.setWorkingDirectory(QStringLiteral(QUENDRIX_DATEN));
    automat.Prozess.setReadChannel(QProcess::StandardError);
    QElapsedTimer uhr;
    uhr.start();
    automat.Prozess.start(Programm, {});
    // Without its sound module the program says so once its first frame is painted.
    while (!automat.Prozess.canReadLine() && automat.Prozess.waitForReadyRead(Zeitgrenze)) { }
    Zeiten.push_back(double(uhr.elapsed()) / 1000);
    QVERIFY2(automat.Prozess.canReadLine(), "no first frame");
    automat.Prozess.terminate();
    QVERIFY2(automat.Prozess.waitForFinished(Zeitgrenze), "the program does not end");
    QCOMPARE(automat.Prozess.exitStatus(), QProcess::NormalExit);
    QCOMPARE(automat.Prozess.exitCode(), 0);
}

double Median(std::vector<double> Werte)
{
    std::sort(Werte.begin(), Werte.end());
    return Werte[Werte.size() / 2];
}
} // namespace

Q_DECLARE_METATYPE(TAblauf)

// An installed tree without its data folder: the command and the program, no sound module.
void TStartumgebungTest::initTestCase()
{
    QVERIFY2(qEnvironmentVariableIsSet("DISPLAY"), "no X server: run the test under xvfb-run");
    QVERIFY(Baum.isValid());
    const QDir baum(Baum.path());
    QVERIFY(baum.mkpath(QStringLiteral(BEFEHLSORDNER)));
    QVERIFY(baum.mkpath(QStringLiteral(PROGRAMMORDNER)));
    Befehl = baum.filePath(QStringLiteral(BEFEHLSORDNER "/quendrix"));
    Programm = baum.filePath(QStringLiteral(PROGRAMMORDNER "/quendrix"));
    QVERIFY(Ausfuehrbar(QStringLiteral(QUENDRIX_BEFEHL), Befehl));
    QVERIFY(Ausfuehrbar(QStringLiteral(QUENDRIX_PROGRAMM), Programm));
}

void TStartumgebungTest::startEndetWieErwartet_data()
{
    // The standard channel closed at the start, FehlerOhneLeser or AchtDateien.
    QTest::addColumn<int>("geschlossen");
    // NAME=WERT sets a variable, NAME alone removes it. @LAUFZEIT@ is the private runtime folder,
    // @TOT@ a display that no server holds, @COMPOSITOR@ a socket that takes connections as a
    // Wayland compositor's. An entry that begins with -- is an argument to the program.
    QTest::addColumn<QStringList>("umgebung");
    // The platform plugins whose files begin with this are hidden from the program.
    QTest::addColumn<QString>("verborgen");
    QTest::addColumn<bool>("ueberBefehl");
    QTest::addColumn<TAblauf>("ablauf");
    QTest::addColumn<int>("status");
    // All that the program writes to standard error; @ORDNER@ is the program's folder.
    QTest::addColumn<QString>("fehler");

    const QString still = QStringLiteral("Die Klangausgabe „@ORDNER@/quendrix-klang.so“ lässt sich "
                                         "nicht laden: Sie ist nicht vorhanden. Die Maschine "
                                         "bleibt still.\n");
    const QString keiner = QStringLiteral("quendrix: Kein Bildschirm erreichbar. ");
    const QString ohneX
            = QStringLiteral("DISPLAY ist nicht gesetzt, so ist kein X-Server angegeben.");
    QTest::newRow("Standardeingabe geschlossen")
            << 0 << QStringList() << QString() << false << TAblauf::Fenster << 0 << still;
    QTest::newRow("Standardausgabe geschlossen")
            << 1 << QStringList() << QString() << false << TAblauf::Fenster << 0 << still;
    // Nothing can be read; the line that went into the X connection hung the program.
    QTest::newRow("Standardfehlerausgabe geschlossen")
            << 2 << QStringList() << QString() << false << TAblauf::Fenster << 0 << QString();
    // Whatever the program writes fails, and the machine goes on.
    QTest::newRow("Standardfehlerausgabe ohne Leser")
            << FehlerOhneLeser << QStringList() << QString() << false << TAblauf::Fenster << 0
            << QString();
    QTest::newRow("ohne DISPLAY") << -1 << QStringList {"DISPLAY"} << QString() << false
                                  << TAblauf::Ende << 1 << keiner + ohneX + '\n';
    QTest::newRow("ohne DISPLAY, englisch")
            << -1 << QStringList {"DISPLAY", "--sprache", "en"} << QString() << false
            << TAblauf::Ende << 1
            << QStringLiteral("quendrix: No screen can be reached. DISPLAY is not set, so no X "
                              "server is named.\n");
    QTest::newRow("toter Bildschirm")
            << -1 << QStringList {"DISPLAY=@TOT@"} << QString() << false << TAblauf::Ende << 1
            << keiner + QStringLiteral("Der X-Server „@TOT@“ nimmt keine Verbindung an.\n");
    QTest::newRow("unsinniger Bildschirm") << -1 << QStringList {"DISPLAY=kein Bildschirm"}
                                           << QString() << false << TAblauf::Ende << 1
                                           << keiner
                    + QStringLiteral(
                            "„kein Bildschirm“ in DISPLAY ist kein Name eines X-Servers.\n");
    QTest::newRow("Wayland ohne Compositor") << -1 << QStringList {"QT_QPA_PLATFORM=wayland"}
                                             << QString() << false << TAblauf::Ende << 1
                                             << keiner
                    + QStringLiteral(
                            "Unter „@LAUFZEIT@/wayland-0“ läuft kein Wayland-Compositor.\n");
    QTest::newRow("Wayland ohne Laufzeitordner")
            << -1 << QStringList {"QT_QPA_PLATFORM=wayland", "XDG_RUNTIME_DIR"} << QString()
            << false << TAblauf::Ende << 1
            << keiner
                    + QStringLiteral("XDG_RUNTIME_DIR ist nicht gesetzt, so findet sich kein "
                                     "Wayland-Compositor.\n");
    // Without a platform named, Qt tries Wayland where the session names it, then X11.
    QTest::newRow("Wayland-Sitzung ohne Compositor und ohne X")
            << -1 << QStringList {"QT_QPA_PLATFORM", "XDG_SESSION_TYPE=wayland", "DISPLAY"}
            << QString() << false << TAblauf::Ende << 1
            << keiner
                    + QStringLiteral("Unter „@LAUFZEIT@/wayland-0“ läuft kein Wayland-Compositor. ")
                    + ohneX + '\n';
    QTest::newRow("Wayland-Name ohne Compositor und toter Bildschirm")
            << -1 << QStringList {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY=wayland-7", "DISPLAY=@TOT@"}
            << QString() << false << TAblauf::Ende << 1
            << keiner
                    + QStringLiteral("Unter „@LAUFZEIT@/wayland-7“ läuft kein Wayland-Compositor. "
                                     "Der X-Server „@TOT@“ nimmt keine Verbindung an.\n");
    // A platform that needs no screen is Qt's to start.
    QTest::newRow("offscreen ohne Bildschirm")
            << -1 << QStringList {"QT_QPA_PLATFORM=offscreen", "DISPLAY"} << QString() << false
            << TAblauf::Laeuft << 0 << still;
    QTest::newRow("offscreen ohne Bildschirm, englisch")
            << -1 << QStringList {"QT_QPA_PLATFORM=offscreen", "DISPLAY", "--sprache", "en"}
            << QString() << false << TAblauf::Laeuft << 0
            << QStringLiteral("The sound output “@ORDNER@/quendrix-klang.so” cannot be loaded: "
                              "It does not exist. The machine stays silent.\n");
    QTest::newRow("unbekannte Plattform") << -1 << QStringList {"QT_QPA_PLATFORM=foobar"}
                                          << QString() << false << TAblauf::Ende << 1
                                          << keiner
                    + QStringLiteral("QT_QPA_PLATFORM nennt „foobar“, eine Plattform, die Qt nicht "
                                     "kennt.\n");
    const QString fehlt = QStringLiteral(
            "Qts Plattform „%1“ ist nicht installiert; sie kommt mit dem Paket %2.");
    QTest::newRow("X11 ohne Plugin") << -1 << QStringList() << "libqxcb" << false << TAblauf::Ende
                                     << 1 << keiner + fehlt.arg("xcb", "libqt6gui6") + '\n';
    QTest::newRow("Wayland ohne Plugin")
            << -1 << QStringList {"QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY=@COMPOSITOR@"}
            << "libqwayland" << false << TAblauf::Ende << 1
            << keiner + fehlt.arg("wayland", "qt6-wayland") + '\n';
    QTest::newRow("Wayland-Sitzung ohne Plugin und ohne X")
            << -1
            << QStringList {"QT_QPA_PLATFORM", "XDG_SESSION_TYPE=wayland",
                       "WAYLAND_DISPLAY=@COMPOSITOR@", "DISPLAY"}
            << "libqwayland" << false << TAblauf::Ende << 1
            << keiner + fehlt.arg("wayland", "qt6-wayland") + ' ' + ohneX + '\n';
    // Where X11 is there as well, the machine runs on it and nothing is said.
    QTest::newRow("Wayland-Sitzung ohne Plugin mit X")
            << -1
            << QStringList {"QT_QPA_PLATFORM", "XDG_SESSION_TYPE=wayland",
                       "WAYLAND_DISPLAY=@COMPOSITOR@"}
            << "libqwayland" << false << TAblauf::Fenster << 0 << still;
    // The window system holds the program, which ends all the same, as a close request ends it.
    QTest::newRow("SIGTERM bei acht offenen Dateien") << AchtDateien << QStringList() << QString()
                                                      << false << TAblauf::Signal << 0 << QString();
    // The report closes as its button closes it, and the program ends as after it.
    QTest::newRow("SIGTERM beim Bericht")
            << -1 << QStringList() << QString() << true << TAblauf::Signal << 1 << QString();
    // The command goes on to the program, which names the first missing picture in its report.
    QTest::newRow("Befehl ohne Datenordner")
            << -1 << QStringList() << QString() << true << TAblauf::Bericht << 1 << QString();
}

void TStartumgebungTest::startEndetWieErwartet()
{
    QFETCH(int, geschlossen);
    QFETCH(QStringList, umgebung);
    QFETCH(QString, verborgen);
    QFETCH(bool, ueberBefehl);
    QFETCH(TAblauf, ablauf);
    QFETCH(int, status);
    QFETCH(QString, fehler);
#ifdef QUENDRIX_SANITIZED
    if (geschlossen == AchtDateien)
        QSKIP("the sanitizers' runtime needs more than eight files of its own");
#endif

    // Qt says nothing of its own about a private runtime folder.
    QTemporaryDir laufzeit, anderswo, versteck;
    QVERIFY(laufzeit.isValid() && anderswo.isValid() && versteck.isValid());
    QVERIFY(::chmod(QFile::encodeName(laufzeit.path()).constData(), 0700) == 0);
    const QString compositor = QDir(laufzeit.path()).filePath(QStringLiteral("schein-0"));
    const int sockel = ScheinCompositor(compositor);
    QVERIFY(sockel >= 0);
    const auto schliessen = qScopeGuard([sockel] { ::close(sockel); });
    const QString programm
            = verborgen.isEmpty() ? Programm : OhnePlugins(Programm, verborgen, versteck.path());
    QVERIFY(!programm.isEmpty());
    const QString tot = ToterBildschirm();
    const auto einsetzen = [&](QString Text) {
        return Text.replace(QLatin1String("@LAUFZEIT@"), laufzeit.path())
                .replace(QLatin1String("@TOT@"), tot)
                .replace(QLatin1String("@COMPOSITOR@"), compositor)
                .replace(QLatin1String("@ORDNER@"),
                        QFileInfo(QFileInfo(programm).path()).canonicalFilePath());
    };

    QProcessEnvironment werte = Grundumgebung(laufzeit.path());
    // Only the copy's own folder holds plugins.
    if (!verborgen.isEmpty())
        for (const char* name : {"QT_PLUGIN_PATH", "QT_QPA_PLATFORM_PLUGIN_PATH"})
            werte.remove(QLatin1String(name));
    const auto ersteOption = std::ranges::find_if(std::as_const(umgebung),
            [](const QString& Eintrag) { return Eintrag.startsWith(u"--"); });
    const QStringList argumente(ersteOption, umgebung.cend());
    for (const QString& eintrag : QStringList(umgebung.cbegin(), ersteOption)) {
        const QString name = eintrag.section(QLatin1Char('='), 0, 0);
        if (eintrag.contains(QLatin1Char('=')))
            werte.insert(name, einsetzen(eintrag.section(QLatin1Char('='), 1)));
        else
            werte.remove(name);
    }

    QProcess automat;
    automat.setProcessEnvironment(werte);
    // The data lie neither here nor in the tree; the program finds its window all the same
    // where it starts in the build's folder.
    automat.setWorkingDirectory(ueberBefehl ? anderswo.path() : QStringLiteral(QUENDRIX_DATEN));
    if (geschlossen == FehlerOhneLeser)
        automat.setChildProcessModifier([] {
            int rohr[2];
            if (::pipe(rohr) == 0) {
                ::close(rohr[0]);
                ::dup2(rohr[1], 2);
                ::close(rohr[1]);
            }
        });
    else if (geschlossen == AchtDateien)
        automat.setChildProcessModifier([] {
            // The program gets no other file from the test's surroundings, whatever they hold.
            ::close_range(3, ~0U, CLOSE_RANGE_CLOEXEC);
            const rlimit grenze {8, 8};
            ::setrlimit(RLIMIT_NOFILE, &grenze);
        });
    else if (geschlossen >= 0)
        automat.setChildProcessModifier([geschlossen] { ::close(geschlossen); });
    automat.start(ueberBefehl ? Befehl : programm, argumente);
    QVERIFY(automat.waitForStarted());
    // However the case fails, the program does not outlive it.
    const auto beenden = qScopeGuard([&automat] {
        if (automat.state() != QProcess::NotRunning) {
            automat.kill();
            automat.waitForFinished();
        }
    });

    QElapsedTimer gesendet;
    switch (ablauf) {
    case TAblauf::Fenster: {
        const QString fenster = FensterSuchen(QStringLiteral("^Quendrix - V. 4.1 "), Zeitgrenze);
        QVERIFY2(!fenster.isEmpty(), "no window");
        // The channel that was closed holds /dev/null, not a file the program opened later.
        if (geschlossen >= 0)
            QCOMPARE(QFile::symLinkTarget(QStringLiteral("/proc/%1/fd/%2")
                                                  .arg(automat.processId())
                                                  .arg(geschlossen)),
                    QStringLiteral("/dev/null"));
        // A click on a tariff lets Qt write and read the X connection while the line is written;
        // a 50-cent coin then sells the ticket.
        QThread::msleep(500);
        Werkzeug({"xdotool", "mousemove", "--window", fenster, "370", "110", "click", "1"});
        QThread::msleep(500);
        Werkzeug({"xdotool", "mousemove", "--window", fenster, "444", "444", "click", "1"});
        QThread::msleep(3000);
        QCOMPARE(automat.state(), QProcess::Running);
        QVERIFY(Schliessanfrage(fenster.toULong()));
        break;
    }
    case TAblauf::Bericht:
        QVERIFY2(BerichtSchliessen(Zeitgrenze), "no report, or it stays");
        break;
    case TAblauf::Ende:
        break;
    case TAblauf::Laeuft:
        QVERIFY2(!automat.waitForFinished(3000), "the program ends without a screen");
        automat.terminate();
        break;
    case TAblauf::Signal:
        // A program that the window system holds may never map its window.
        QVERIFY2(!FensterSuchen(QStringLiteral("^Quendrix"),
                         geschlossen == AchtDateien ? 5000 : Zeitgrenze)
                                .isEmpty()
                        || geschlossen == AchtDateien,
                "no window and no report");
        QVERIFY2(!automat.waitForFinished(500),
                qPrintable(QStringLiteral("the program ends by itself with %1: %2")
                                   .arg(automat.exitCode())
                                   .arg(QString::fromLocal8Bit(automat.readAllStandardError()))));
        gesendet.start();
        automat.terminate();
        break;
    }
    QVERIFY2(automat.waitForFinished(Zeitgrenze), "the program does not end");
    // The loop takes the request, or else the catcher's time limit ends the program.
    if (gesendet.isValid())
        QVERIFY2(gesendet.elapsed() < 5000,
                qPrintable(QStringLiteral("ended %1 ms after SIGTERM").arg(gesendet.elapsed())));
    const QString gemeldet = QString::fromLocal8Bit(automat.readAllStandardError());
    for (const char* bericht : {"AddressSanitizer", "LeakSanitizer", "runtime error:"})
        QVERIFY2(!gemeldet.contains(QLatin1String(bericht)), qPrintable(gemeldet));
    if (ablauf != TAblauf::Laeuft) {
        QCOMPARE(automat.exitStatus(), QProcess::NormalExit);
        QCOMPARE(automat.exitCode(), status);
    }
    QCOMPARE(gemeldet, einsetzen(fehler));
}

void TStartumgebungTest::erstesBildWartetNichtAufDenSitzungsbus_data()
{
    // What the session bus does with the program's connection: nothing, or every answer late.
    QTest::addColumn<QString>("art");

    QTest::newRow("a bus that never answers") << "still";
    QTest::newRow("a bus that answers late") << "langsam";
}

// The program's first frame under a session bus that holds it up, against its start under one
// that answers, in turns, so that a machine that slows down slows both. Qt's own bridge finds
// the accessibility bus from its address, as a desktop gives it, and asks the session bus
// nothing; so what the program waits for is its own.
void TStartumgebungTest::erstesBildWartetNichtAufDenSitzungsbus()
{
    QFETCH(QString, art);
    constexpr int Paare = 3;
    // Whole seconds of slack, for a machine whose two cores run other tests beside.
    constexpr double Spielraum = 0.3;
    constexpr double Verzug = 0.3;

    QTemporaryDir laufzeit;
    QVERIFY(laufzeit.isValid());
    QVERIFY(::chmod(QFile::encodeName(laufzeit.path()).constData(), 0700) == 0);
    const QDir ordner(laufzeit.path());
    QFile einstellungen(ordner.filePath(QStringLiteral("bus.conf")));
    QVERIFY(einstellungen.open(QIODevice::WriteOnly) && einstellungen.write(Buseinstellungen) > 0);
    einstellungen.close();
    const QString echt = ordner.filePath(QStringLiteral("echt"));
    const auto daemon = HelferStarten(QStringLiteral("dbus-daemon"),
            {QStringLiteral("--config-file=") + einstellungen.fileName(),
                    QStringLiteral("--address=unix:path=") + echt, "--nofork", "--nopidfile",
                    "--print-address=1"});
    QVERIFY2(daemon, "no bus daemon");
    const QString sockel = ordner.filePath(QStringLiteral("bus"));
    QStringList argumente {QStringLiteral(SITZUNGSBUS), art, sockel};
    if (art == QLatin1String("langsam"))
        argumente << echt << QString::number(Verzug);
    const auto bus = HelferStarten(QStringLiteral(DEBIAN_PYTHON), argumente);
    QVERIFY2(bus, "no session bus of the test's own");

    const auto umgebung = [&](const QString& Sockel) {
        QProcessEnvironment werte = Grundumgebung(laufzeit.path());
        werte.insert(
                QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=") + Sockel);
        werte.insert(QStringLiteral("AT_SPI_BUS_ADDRESS"),
                QStringLiteral("unix:path=") + ordner.filePath(QStringLiteral("a11y")));
        return werte;
    };
    std::vector<double> normal, gehalten;
    for (int paar = 0; paar < Paare; ++paar) {
        ErstesBildMessen(Programm, umgebung(echt), normal);
        ErstesBildMessen(Programm, umgebung(sockel), gehalten);
        if (QTest::currentTestFailed())
            return;
    }
    const double grenze = 1.2 * Median(normal) + Spielraum;
    QVERIFY2(Median(gehalten) <= grenze,
            qPrintable(QStringLiteral("first frame after %1 s, a normal start %2 s")
                               .arg(Median(gehalten))
                               .arg(Median(normal))));
}

void TStartumgebungTest::verlorenerXServerEndetMitSeinerZeile_data()
{
    QTest::addColumn<QStringList>("argumente");
    // All that the program writes to standard error; %1 is the program's folder.
    QTest::addColumn<QString>("fehler");
    QTest::newRow("German") << QStringList()
                            << QStringLiteral("Die Klangausgabe „%1/quendrix-klang.so“ lässt sich "
                                              "nicht laden: Sie ist nicht vorhanden. Die Maschine "
                                              "bleibt still.\nquendrix: Die Verbindung zum "
                                              "X-Server ist abgebrochen, die Maschine endet.\n");
    QTest::newRow("English") << QStringList {"--sprache", "en"}
                             << QStringLiteral("The sound output “%1/quendrix-klang.so” cannot be "
                                               "loaded: It does not exist. The machine stays "
                                               "silent.\nquendrix: The connection to the X server "
                                               "broke, the machine ends.\n");
}

// The X server goes away while a coin rolls: the program says so in its language and ends with
// status 1. The server is the test's own, so that the table's keeps running.
void TStartumgebungTest::verlorenerXServerEndetMitSeinerZeile()
{
    QFETCH(QStringList, argumente);
    QFETCH(QString, fehler);
    const auto server = HelferStarten(QStringLiteral("Xvfb"),
            {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "1024x768x24"});
    QVERIFY2(server, "no X server");
    const QString anzeige
            = QLatin1Char(':') + QString::fromLatin1(server->Prozess.readLine().trimmed());
    // The helpers that look for the window and click reach the test's own server.
    const QByteArray bisher = qgetenv("DISPLAY");
    qputenv("DISPLAY", anzeige.toLatin1());
    const auto zurueck = qScopeGuard([&bisher] { qputenv("DISPLAY", bisher); });
    QTemporaryDir laufzeit;
    QVERIFY(laufzeit.isValid());
    QVERIFY(::chmod(QFile::encodeName(laufzeit.path()).constData(), 0700) == 0);
    THelfer automat;
    QProcessEnvironment werte = Grundumgebung(laufzeit.path());
    werte.insert(QStringLiteral("DISPLAY"), anzeige);
    automat.Prozess.setProcessEnvironment(werte);
    automat.Prozess.setWorkingDirectory(QStringLiteral(QUENDRIX_DATEN));
    automat.Prozess.start(Programm, argumente);
    const QString fenster = FensterSuchen(QStringLiteral("^Quendrix - V. 4.1 "), Zeitgrenze);
    QVERIFY2(!fenster.isEmpty(), "no window");
    QThread::msleep(500);
    Werkzeug({"xdotool", "mousemove", "--window", fenster, "370", "110", "click", "1"});
    QThread::msleep(500);
    Werkzeug({"xdotool", "mousemove", "--window", fenster, "444", "444", "click", "1"});
    // A coin rolls for 800 ms.
    QThread::msleep(200);
    server->Prozess.kill();
    QVERIFY2(automat.Prozess.waitForFinished(Zeitgrenze), "the program does not end");
    QCOMPARE(automat.Prozess.exitStatus(), QProcess::NormalExit);
    QCOMPARE(automat.Prozess.exitCode(), 1);
    QCOMPARE(QString::fromLocal8Bit(automat.Prozess.readAllStandardError()),
            fehler.arg(QFileInfo(QFileInfo(Programm).path()).canonicalFilePath()));
}

QTEST_GUILESS_MAIN(TStartumgebungTest)
#include "tst_Startumgebung.moc"
