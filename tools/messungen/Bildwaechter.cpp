// SPDX-License-Identifier: GPL-3.0-or-later
#include "Bildwaechter.h"
#include "Exception.h"
#include "Messuhr.h"
#include "Verbrauch.h"
#include <QFileInfo>
#include <QProcess>
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <map>
#include <poll.h>
#include <thread>

using namespace std::chrono_literals;

// Starts a program and times how long it takes until a mapped window is first painted. The
// constructor opens the one connection that serves all starts and asks for the events of the root
// window's children. Starten then follows a window from its creation, where damage reports are
// requested, through its mapping, where its size is noted, to the first report. The error handler
// set here holds for the whole process.
TBildwaechter::TBildwaechter()
    : Anzeige(XOpenDisplay(nullptr))
{
    if (!Anzeige || !XDamageQueryExtension(Anzeige, &Ereignisbasis, &Fehlerbasis))
        throw Exception(QStringLiteral("Kein X-Server mit der Damage-Erweiterung"));
    // Windows may go before they are watched; their errors mean nothing here.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    XSelectInput(Anzeige, DefaultRootWindow(Anzeige), SubstructureNotifyMask);
    // Waits until the server has taken the selection, or the first program's window could be
    // created unnoticed.
    XSync(Anzeige, False);
}

TBildwaechter::~TBildwaechter()
{
    XCloseDisplay(Anzeige);
}

TStart TBildwaechter::Starten(const QString& Programm, const QStringList& Argumente)
{
    // Throws away events left from an earlier start, so that they are not taken for this one's.
    XSync(Anzeige, True);
    std::map<Window, QSize> gezeigt;
    QProcess prozess;
    prozess.setWorkingDirectory(QFileInfo(Programm).absolutePath());
    prozess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const auto beginn = Uhr::now();
    prozess.start(Programm, Argumente);
    TStart start;
    const auto frist = beginn + 10s;
    while (start.ErstesBild == 0 && Uhr::now() < frist) {
        // XPending comes first because Xlib may already have read events that poll cannot see on
        // the socket. The poll gives up after 100 ms, so that the deadline is checked even when
        // nothing arrives.
        if (!XPending(Anzeige)) {
            pollfd warten {ConnectionNumber(Anzeige), POLLIN, 0};
            poll(&warten, 1, 100);
            continue;
        }
        XEvent ereignis;
        XNextEvent(Anzeige, &ereignis);
        if (ereignis.type == CreateNotify)
            XDamageCreate(Anzeige, ereignis.xcreatewindow.window, XDamageReportNonEmpty);
        else if (ereignis.type == MapNotify) {
            XWindowAttributes merkmale {};
            XGetWindowAttributes(Anzeige, ereignis.xmap.window, &merkmale);
            // Damage to a window that is not in this map, because it has not been mapped, does not
            // end the wait.
            gezeigt[ereignis.xmap.window] = QSize(merkmale.width, merkmale.height);
        } else if (ereignis.type == Ereignisbasis + XDamageNotify) {
            const auto& schaden = reinterpret_cast<const XDamageNotifyEvent&>(ereignis);
            if (const auto fenster = gezeigt.find(schaden.drawable); fenster != gezeigt.end()) {
                start.ErstesBild = Millisekunden(Uhr::now() - beginn).count();
                start.Groesse = fenster->second;
            }
        }
    }
    // What the program holds once it shows itself, not what it gathers while waiting.
    std::this_thread::sleep_for(100ms);
    start.Resident = ResidentKiB(QString::number(prozess.processId()));
    // The process is ended and reaped before the exception below, so a failed start leaves none
    // behind.
    prozess.kill();
    prozess.waitForFinished();
    if (start.ErstesBild == 0)
        throw Exception(QStringLiteral("%1 zeigt kein Fenster").arg(Programm));
    return start;
}
