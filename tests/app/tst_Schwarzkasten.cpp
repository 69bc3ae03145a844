// SPDX-License-Identifier: GPL-3.0-or-later
#include "Xsitzung.h"
#include "uMuenzarten.h"
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QPoint>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <X11/Xlib.h>
#include <algorithm>
#include <cstdio>
#include <iterator>
#include <poll.h>
#include <random>
#include <sys/stat.h>

// The real program from outside, under a private X server: seeded random clicks with gaps of
// 0 to 600 ms and close requests at random moments. After every click the program must answer
// the window system's ping; after every close it must end with status 0 and no sanitizer
// report.
//
//   tst_Schwarzkasten [SAMEN [KLICKS [MODUL]]]
//
// With MODUL a copy of the program runs beside a sound module that is bad in that way,
// "abgeschnitten" (cut short inside its load segments) or "Pipe": the machine must work on,
// silent, and say so in one German line.
namespace {
// A tone holds the program for its length, and a sanitized build is slow: a generous bound
// that only a hang exceeds.
constexpr int Antwortfrist = 5000;
constexpr int Endefrist = 30000;

// The controls' centres in the client area, and the area itself, from the layout.
const QPoint Ziele[] = {{272, 448}, {312, 448}, {352, 448}, {396, 444}, {444, 444}, {492, 444},
        {544, 440}, {370, 110}, {370, 135}, {370, 160}, {292, 208}, {220, 320}, {490, 320}};
constexpr int Breite = 578, Hoehe = 470;

// Sends the ping of the window system's protocol and waits for the answer, which the program
// gives from its event loop.
bool Antwortet(Display* Anzeige, unsigned long Fenster, long Stempel)
{
    const Atom protokolle = XInternAtom(Anzeige, "WM_PROTOCOLS", False);
    const Atom ping = XInternAtom(Anzeige, "_NET_WM_PING", False);
    XEvent ereignis {};
    ereignis.xclient.type = ClientMessage;
    ereignis.xclient.window = Fenster;
    ereignis.xclient.message_type = protokolle;
    ereignis.xclient.format = 32;
    ereignis.xclient.data.l[0] = long(ping);
    ereignis.xclient.data.l[1] = Stempel;
    ereignis.xclient.data.l[2] = long(Fenster);
    XSendEvent(Anzeige, Fenster, False, NoEventMask, &ereignis);
    XFlush(Anzeige);
    const QDeadlineTimer frist(Antwortfrist);
    while (!frist.hasExpired()) {
        while (XPending(Anzeige)) {
            XEvent antwort;
            XNextEvent(Anzeige, &antwort);
            if (antwort.type == ClientMessage && antwort.xclient.message_type == protokolle
                    && antwort.xclient.data.l[0] == long(ping)
                    && antwort.xclient.data.l[1] == Stempel)
                return true;
        }
        pollfd warten {ConnectionNumber(Anzeige), POLLIN, 0};
        poll(&warten, 1, 50);
    }
    return false;
}

// Lays a copy of the program, its data and a sound module bad in the way Art names into Ordner;
// false where Art names no such way.
bool Einrichten(const QString& Ordner, const QString& Art)
{
    const QString modul = Ordner + QStringLiteral("/quendrix-klang.so");
    bool gelegt = false;
    if (Art == QLatin1String("abgeschnitten")) {
        QFile gut(QStringLiteral("quendrix-klang.so"));
        QFile schlecht(modul);
        gelegt = gut.open(QIODevice::ReadOnly) && schlecht.open(QIODevice::WriteOnly)
                && schlecht.write(gut.read(8000)) == 8000;
    } else if (Art == QLatin1String("Pipe")) {
        gelegt = ::mkfifo(QFile::encodeName(modul).constData(), 0644) == 0;
    }
    return gelegt && QDir(Ordner).mkdir(QStringLiteral("Bilder"))
            && QFile::copy(QStringLiteral(QUENDRIX_PROGRAMM), Ordner + QStringLiteral("/quendrix"))
            && QFile::copy(QStringLiteral("wartung.txt"), Ordner + QStringLiteral("/wartung.txt"))
            && std::all_of(Muenzarten.begin(), Muenzarten.end(), [&](const TMuenzart& Sorte) {
                   const QString name
                           = QStringLiteral("Bilder/%1.bmp").arg(QLatin1String(Sorte.Bildname));
                   return QFile::copy(name, Ordner + QLatin1Char('/') + name);
               });
}

int Scheitern(const char* Grund, quint64 Samen, int Klick)
{
    std::fprintf(stderr, "Samen %llu, Klick %d: %s\nWiederholen: tst_Schwarzkasten %llu\n",
            (unsigned long long)Samen, Klick, Grund, (unsigned long long)Samen);
    return 1;
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication anwendung(argc, argv);
    const QStringList argumente = anwendung.arguments();
    const quint64 samen
            = argumente.size() > 1 ? argumente[1].toULongLong() : std::random_device()();
    const int klicks = argumente.size() > 2 ? argumente[2].toInt() : 200;
    const QString modul = argumente.value(3);
    std::printf("Samen %llu, %d Klicks\n", (unsigned long long)samen, klicks);
    std::fflush(stdout);
    std::mt19937_64 zufall(samen);
    const auto zahl
            = [&zufall](int Bis) { return std::uniform_int_distribution<int>(0, Bis - 1)(zufall); };

    Display* anzeige = XOpenDisplay(nullptr);
    if (!anzeige)
        return Scheitern("kein X-Server: unter xvfb-run starten", samen, 0);
    QTemporaryDir ordner;
    QString programm = QStringLiteral(QUENDRIX_PROGRAMM), erwartet;
    if (!modul.isEmpty()) {
        if (!ordner.isValid() || !Einrichten(ordner.path(), modul))
            return Scheitern("das Programm lässt sich nicht neben das Modul legen", samen, 0);
        programm = ordner.filePath(QStringLiteral("quendrix"));
        const QString ort = QFileInfo(ordner.path()).canonicalFilePath();
        erwartet = QStringLiteral("Die Klangausgabe „%1/quendrix-klang.so“ lässt sich nicht "
                                  "laden: Sie ist %2 Die Maschine bleibt still.\n")
                           .arg(ort,
                                   modul == QLatin1String("Pipe")
                                           ? QStringLiteral("keine gewöhnliche Datei.")
                                           : QStringLiteral("abgeschnitten oder beschädigt."));
    }
    // Qt says nothing of its own about a private runtime folder.
    QTemporaryDir laufzeit;
    if (!laufzeit.isValid() || ::chmod(QFile::encodeName(laufzeit.path()).constData(), 0700) != 0)
        return Scheitern("kein eigener Laufzeitordner", samen, 0);

    // The answer goes to the root window, with one of these masks.
    XSelectInput(anzeige, DefaultRootWindow(anzeige), StructureNotifyMask | SubstructureNotifyMask);

    int klick = 0, leben = 0, pings = 0;
    while (klick < klicks) {
        QProcess automat;
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        umgebung.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:/nonexistent"));
        umgebung.insert(QStringLiteral("XDG_RUNTIME_DIR"), laufzeit.path());
        automat.setProcessEnvironment(umgebung);
        if (!modul.isEmpty())
            automat.setWorkingDirectory(ordner.path());
        automat.start(programm, {});
        if (!automat.waitForStarted())
            return Scheitern("das Programm startet nicht", samen, klick);
        const QString fenster = FensterSuchen(QStringLiteral("^Quendrix - V. 4.1 "), Endefrist);
        if (fenster.isEmpty())
            return Scheitern("kein Fenster", samen, klick);
        ++leben;
        QThread::msleep(300);
        // Each life ends with a close request after up to 120 clicks, or with the run.
        const int ende = std::min(klicks, klick + 1 + zahl(120));
        while (klick < ende) {
            ++klick;
            QThread::msleep(zahl(601));
            const QPoint stelle = zahl(10) < 7 ? Ziele[zahl(int(std::size(Ziele)))]
                                               : QPoint(zahl(Breite), zahl(Hoehe));
            Werkzeug({"xdotool", "mousemove", "--window", fenster, QString::number(stelle.x()),
                    QString::number(stelle.y()), "click", "1"});
            if (!Antwortet(anzeige, fenster.toULong(), klick))
                return Scheitern("das Programm antwortet nicht", samen, klick);
            ++pings;
        }
        QThread::msleep(zahl(601));
        if (!Schliessanfrage(fenster.toULong()))
            return Scheitern("die Schliessanfrage geht nicht hinaus", samen, klick);
        if (!automat.waitForFinished(Endefrist))
            return Scheitern("das Programm endet nach dem Schliessen nicht", samen, klick);
        const QByteArray fehler = automat.readAllStandardError();
        for (const char* bericht : {"AddressSanitizer", "LeakSanitizer", "runtime error:"})
            if (fehler.contains(bericht)) {
                std::fprintf(stderr, "%s\n", fehler.constData());
                return Scheitern("Bericht eines Sanitizers", samen, klick);
            }
        if (automat.exitStatus() != QProcess::NormalExit || automat.exitCode() != 0)
            return Scheitern("das Programm endet nicht mit Status 0", samen, klick);
        if (!modul.isEmpty() && QString::fromLocal8Bit(fehler) != erwartet) {
            std::fprintf(stderr, "%s\n", fehler.constData());
            return Scheitern("das Programm sagt nicht, warum es still bleibt", samen, klick);
        }
    }
    XCloseDisplay(anzeige);
    std::printf("Samen %llu: %d Klicks, %d Antworten, %d Programmläufe mit Status 0\n",
            (unsigned long long)samen, klick, pings, leben);
    return 0;
}
