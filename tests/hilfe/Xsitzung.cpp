// SPDX-License-Identifier: GPL-3.0-or-later
#include "Xsitzung.h"
#include <QDeadlineTimer>
#include <QProcess>
#include <QThread>
#include <X11/Xlib.h>

// Finds and closes windows of a running X session through xdotool and Xlib. BerichtSchliessen
// takes a window id from FensterSuchen and hands it to Schliessanfrage, again and again until the
// title is no longer found or the time is up. Each Xlib function opens its own connection to the
// default display and closes it again.
QString Werkzeug(const QStringList& Argumente)
{
    QProcess werkzeug;
    werkzeug.start(Argumente.front(), Argumente.mid(1));
    // Waits at most 20 seconds. A tool that cannot be started gives an empty string, the same as
    // one that prints nothing.
    werkzeug.waitForFinished(20000);
    return QString::fromLocal8Bit(werkzeug.readAllStandardOutput()).trimmed();
}

QString FensterSuchen(const QString& Titel, int Frist)
{
    const QDeadlineTimer frist(Frist);
    while (!frist.hasExpired()) {
        const QString nummer = Werkzeug({"xdotool", "search", "--onlyvisible", "--name", Titel})
                                       .section(QLatin1Char('\n'), 0, 0);
        if (!nummer.isEmpty())
            return nummer;
        QThread::msleep(100);
    }
    return QString();
}

bool Schliessanfrage(unsigned long Fenster)
{
    // The window may be gone by the time the request arrives; that is no error of the test.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    Display* anzeige = XOpenDisplay(nullptr);
    if (!anzeige)
        return false;
    XEvent ereignis {};
    ereignis.xclient.type = ClientMessage;
    ereignis.xclient.window = Fenster;
    ereignis.xclient.message_type = XInternAtom(anzeige, "WM_PROTOCOLS", False);
    ereignis.xclient.format = 32;
    // The window manager protocol for closing: a WM_PROTOCOLS message whose first 32-bit item
    // names WM_DELETE_WINDOW.
    ereignis.xclient.data.l[0] = long(XInternAtom(anzeige, "WM_DELETE_WINDOW", False));
    ereignis.xclient.data.l[1] = CurrentTime;
    // This only queues the event, and XCloseDisplay flushes it to the server. A true result
    // therefore does not show that the window received it.
    const bool gesendet = XSendEvent(anzeige, Fenster, False, NoEventMask, &ereignis) != 0;
    XCloseDisplay(anzeige);
    return gesendet;
}

bool BerichtSchliessen(int Frist)
{
    const QString titel = QStringLiteral("^Quendrix V. 4.1$");
    const QString box = FensterSuchen(titel, Frist);
    if (box.isEmpty())
        return false;
    // This second period starts only once the box has shown, so the whole call can last about
    // twice Frist.
    const QDeadlineTimer frist(Frist);
    do
        if (!Schliessanfrage(box.toULong()))
            return false;
    while (!FensterSuchen(titel, 300).isEmpty() && !frist.hasExpired());
    return !frist.hasExpired();
}

bool BenutzerZulassen(const QByteArray& Name)
{
    Display* anzeige = XOpenDisplay(nullptr);
    if (!anzeige)
        return false;
    // A server-interpreted entry of the kind "localuser": the type and the value, each ended
    // by a NUL.
    QByteArray eintrag = QByteArray("localuser") + '\0' + Name;
    XServerInterpretedAddress adresse {};
    adresse.type = eintrag.data();
    // "localuser" fills indexes 0 to 8 and its NUL index 9, so the value starts at 10. Both
    // pointers reach into eintrag, which must stay unchanged until XAddHost has returned.
    adresse.typelength = 9;
    adresse.value = eintrag.data() + 10;
    adresse.valuelength = int(Name.size());
    XHostAddress wirt {};
    wirt.family = FamilyServerInterpreted;
    wirt.address = reinterpret_cast<char*>(&adresse);
    wirt.length = sizeof adresse;
    XAddHost(anzeige, &wirt);
    // Waits until the server has handled the request, so that a client started after the return
    // meets the new rule.
    XSync(anzeige, False);
    XCloseDisplay(anzeige);
    return true;
}
