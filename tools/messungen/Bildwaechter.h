// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QSize>
#include <QString>
#include <QStringList>

struct _XDisplay;

// One start of a program: when its window was first painted, counted from the start of the
// process, its resident memory then, and the window's size.
struct TStart
{
    double ErstesBild = 0;
    long Resident = 0;
    QSize Groesse;
};

// Watches the X server for the windows that another process creates and tells when one of them
// is first painted into, as the server's damage extension reports it.
class TBildwaechter
{
public:
    // Throws where there is no X server with the damage extension.
    TBildwaechter();
    ~TBildwaechter();
    TBildwaechter(const TBildwaechter&) = delete;
    TBildwaechter& operator=(const TBildwaechter&) = delete;

    // Starts Programm in its own folder, waits up to ten seconds for its first painted frame and
    // ends it again; throws where it shows no window.
    TStart Starten(const QString& Programm, const QStringList& Argumente);

private:
    _XDisplay* Anzeige;
    int Ereignisbasis = 0;
    int Fehlerbasis = 0;
};
