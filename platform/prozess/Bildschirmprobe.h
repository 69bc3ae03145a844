// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QStringList>
#include <memory>

struct xcb_connection_t;

// Whether the window system that Qt will choose answers, asked before the application object
// is made, which aborts the program without one. The platforms are Qt's: QT_QPA_PLATFORM, or
// else Wayland where the session names it and then X11. A platform that needs no screen, such as
// offscreen, passes; the plugin of the platform must be installed, and a name that Qt does not
// know fails.
class TBildschirmprobe
{
public:
    using TVerbindung = std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)>;

    TBildschirmprobe();
    ~TBildschirmprobe();
    TBildschirmprobe(const TBildschirmprobe&) = delete;
    TBildschirmprobe& operator=(const TBildschirmprobe&) = delete;

    // Empty when a screen answers; else one line, in the language chosen, that names what is
    // missing.
    QString Fehler() const;
    // The platform, with its arguments, that Qt must be told to start where the probe passed
    // over one that Qt would try first; else empty.
    QString Plattform() const;

private:
    bool Erreicht = false;
    QStringList Gruende;
    // An X server that resets when its last client leaves must not reset between the probe and
    // Qt's own connection: the probe's stays open while the probe lives.
    TVerbindung Verbindung;
    QString Ausweichen;
};
