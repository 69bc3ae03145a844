// SPDX-License-Identifier: GPL-3.0-or-later
#include "Zeilendatei.h"
#include "Exception.h"
#include <QFile>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
QString Oeffnungsgrund(int Fehlernummer)
{
    switch (Fehlernummer) {
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("Ihr Ordner ist nicht vorhanden.");
    case EACCES:
    case EPERM:
    case EROFS:
        return QStringLiteral("Das Schreiben ist nicht erlaubt.");
    // A folder, a pipe without a reader, a link loop or a device without a driver.
    case EISDIR:
    case ENXIO:
    case ENODEV:
    case ELOOP:
        return QStringLiteral("Sie ist keine gewöhnliche Datei.");
    case ENOSPC:
        return QStringLiteral("Der Datenträger ist voll.");
    default:
        return QStringLiteral("Beim Öffnen ist ein Fehler aufgetreten.");
    }
}

QString Schreibgrund(int Fehlernummer)
{
    switch (Fehlernummer) {
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("Der Datenträger ist voll.");
    case EFBIG:
        return QStringLiteral("Sie ist größer geworden, als erlaubt ist.");
    case EIO:
        return QStringLiteral("Der Datenträger meldet einen Ein-/Ausgabefehler.");
    default:
        return QStringLiteral("Beim Schreiben ist ein Fehler aufgetreten.");
    }
}

} // namespace

TZeilendatei::TZeilendatei(const QString& Name)
    : Dateiname(Name)
    // Without a wait for a reader, so that a pipe is refused and never blocks the start; emptied
    // only once it is known to be an ordinary file.
    , Deskriptor(::open(QFile::encodeName(Name).constData(),
              O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0644))
{
    // The destructor does not run for an object that its constructor leaves by a throw.
    const auto scheitern = [&](const QString& Grund) {
        if (Deskriptor >= 0)
            ::close(Deskriptor);
        throw EFCreateError(Name, Grund);
    };
    if (Deskriptor < 0)
        scheitern(Oeffnungsgrund(errno));
    struct stat angaben
    {
    };
    if (::fstat(Deskriptor, &angaben) != 0)
        scheitern(Oeffnungsgrund(errno));
    if (!S_ISREG(angaben.st_mode))
        scheitern(Oeffnungsgrund(EISDIR));
    if (::ftruncate(Deskriptor, 0) != 0)
        scheitern(Oeffnungsgrund(errno));
}

TZeilendatei::~TZeilendatei()
{
    ::close(Deskriptor);
}

void TZeilendatei::Schreiben(const QString& Zeile)
{
    if (Gescheitert)
        return;
    const QByteArray zeile = Zeile.toUtf8() + '\n';
    qsizetype geschrieben = 0;
    while (geschrieben < zeile.size()) {
        const ssize_t anzahl = ::write(Deskriptor, zeile.constData() + geschrieben,
                std::size_t(zeile.size() - geschrieben));
        if (anzahl < 0) {
            if (errno == EINTR)
                continue;
            Scheitern(errno);
            return;
        }
        geschrieben += anzahl;
    }
}

void TZeilendatei::Scheitern(int Fehlernummer)
{
    Gescheitert = true;
    std::fprintf(stderr,
            "Die Datei „%s“ kann nicht weiter geschrieben werden: %s Weitere Zeilen gehen "
            "verloren.\n",
            qPrintable(Dateiname), qPrintable(Schreibgrund(Fehlernummer)));
}
