// SPDX-License-Identifier: GPL-3.0-or-later
#include "Testhilfe.h"
#include <QDir>
#include <QFile>
#include <sys/stat.h>
#include <unistd.h>

// Keeps test changes to shared state within a scope, error reporting through Wache and the working
// directory through a destructor, and creates special files. The recording lambda holds this, so
// the object must stay in place.
TFehlerprotokoll::TFehlerprotokoll()
    : Wache(Application->SetFehlerbericht(
            [this](const QString& Meldung) { Meldungen.append(Meldung); }))
{
}

TArbeitsverzeichnis::TArbeitsverzeichnis(const QString& Pfad)
    : Vorher(QDir::currentPath())
{
    QDir::setCurrent(Pfad);
}

TArbeitsverzeichnis::~TArbeitsverzeichnis()
{
    QDir::setCurrent(Vorher);
}

bool SonderdateiAnlegen(const QString& Art, const QString& Name)
{
    const QByteArray pfad = QFile::encodeName(Name);
    if (Art == QLatin1String("Verzeichnis"))
        return QDir().mkdir(Name);
    if (Art == QLatin1String("Pipe"))
        return ::mkfifo(pfad.constData(), 0600) == 0;
    // A relative target resolves from the link's own folder, so an absolute path or a bare file
    // name leads back to itself.
    if (Art == QLatin1String("Schleife"))
        return ::symlink(pfad.constData(), pfad.constData()) == 0;
    if (Art == QLatin1String("/dev/zero") || Art == QLatin1String("/dev/null"))
        return QFile::link(Art, Name);
    return false;
}
