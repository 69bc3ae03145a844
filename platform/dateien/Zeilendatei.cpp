// SPDX-License-Identifier: GPL-3.0-or-later
#include "Zeilendatei.h"
#include "Exception.h"
#include "Plattformtext.h"
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
QString Oeffnungsgrund(int Fehlernummer)
{
    switch (Fehlernummer) {
    case ENOENT:
    case ENOTDIR:
        return Plattformtext("Plattform", "Ihr Ordner ist nicht vorhanden.");
    case EACCES:
    case EPERM:
    case EROFS:
        return Plattformtext("Plattform", "Das Schreiben ist nicht erlaubt.");
    // A folder, a pipe without a reader, a link loop or a device without a driver.
    case EISDIR:
    case ENXIO:
    case ENODEV:
    case ELOOP:
        return Plattformtext("Plattform", "Sie ist keine gewöhnliche Datei.");
    case ENOSPC:
        return Plattformtext("Plattform", "Der Datenträger ist voll.");
    default:
        return Plattformtext("Plattform", "Beim Öffnen ist ein Fehler aufgetreten.");
    }
}

QString Schreibgrund(int Fehlernummer)
{
    switch (Fehlernummer) {
    case ENOSPC:
    case EDQUOT:
        return Plattformtext("Plattform", "Der Datenträger ist voll.");
    case EFBIG:
        return Plattformtext("Plattform", "Sie ist größer geworden, als erlaubt ist.");
    case EIO:
        return Plattformtext("Plattform", "Der Datenträger meldet einen Ein-/Ausgabefehler.");
    default:
        return Plattformtext("Plattform", "Beim Schreiben ist ein Fehler aufgetreten.");
    }
}

// Closes the descriptor on every way out of the scope that holds it.
class TDeskriptor
{
public:
    explicit TDeskriptor(int Nummer)
        : Wert(Nummer)
    {
    }
    ~TDeskriptor()
    {
        if (Wert >= 0)
            ::close(Wert);
    }
    TDeskriptor(const TDeskriptor&) = delete;
    TDeskriptor& operator=(const TDeskriptor&) = delete;

    int Wert;
};

// Copies the content of the open file Quelle to Ziel: written under a name of its own beside
// Ziel and renamed over it at once, so that whatever stood at Ziel, a link included, is replaced
// and never written through, and Ziel never holds a part. The error number of what failed, 0
// where it worked.
int Sichern(int Quelle, const struct stat& Angaben, const QString& Ziel)
{
    QByteArray vorlage = QFile::encodeName(Ziel) + ".XXXXXX";
    const TDeskriptor kopie(::mkostemp(vorlage.data(), O_CLOEXEC));
    if (kopie.Wert < 0)
        return errno;
    const auto scheitern = [&vorlage] {
        const int fehlernummer = errno;
        ::unlink(vorlage.constData());
        return fehlernummer;
    };
    char stueck[65536];
    for (off_t stelle = 0;;) {
        const ssize_t gelesen = ::pread(Quelle, stueck, sizeof stueck, stelle);
        if (gelesen < 0 && errno == EINTR)
            continue;
        if (gelesen < 0)
            return scheitern();
        if (gelesen == 0)
            break;
        for (ssize_t geschrieben = 0; geschrieben < gelesen;) {
            const ssize_t anzahl
                    = ::write(kopie.Wert, stueck + geschrieben, std::size_t(gelesen - geschrieben));
            if (anzahl < 0 && errno == EINTR)
                continue;
            if (anzahl < 0)
                return scheitern();
            geschrieben += anzahl;
        }
        stelle += gelesen;
    }
    if (::fchmod(kopie.Wert, Angaben.st_mode & 07777) != 0
            || ::rename(vorlage.constData(), QFile::encodeName(Ziel).constData()) != 0)
        return scheitern();
    return 0;
}
} // namespace

TZeilendatei::TZeilendatei(const QString& Name)
    : Dateiname(Name)
    // Without a wait for a reader, so that a pipe is refused and never blocks the start; read
    // for the old content, and emptied only once it is known to be an ordinary file.
    , Deskriptor(::open(QFile::encodeName(Name).constData(),
              O_RDWR | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0644))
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
    // Through a symbolic link the file that is written is the one it leads to.
    if (angaben.st_size > 0) {
        const QString sicherung = QFileInfo(Name).canonicalFilePath() + QLatin1Char('~');
        if (const int fehlernummer = Sichern(Deskriptor, angaben, sicherung))
            scheitern(Plattformtext(
                    "Plattform", "Ihr alter Inhalt lässt sich nicht als „%1“ aufheben: %2")
                              .arg(sicherung, Oeffnungsgrund(fehlernummer)));
    }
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
        if (anzahl < 0 && errno == EINTR)
            continue;
        // A write that takes nothing and reports nothing has found no room.
        if (anzahl <= 0)
            Abbrechen(anzahl < 0 ? errno : ENOSPC);
        geschrieben += anzahl;
    }
    Ende += zeile.size();
}

void TZeilendatei::Kuerzen(qint64 Laenge)
{
    if (Gescheitert || Laenge >= Ende)
        return;
    if (::ftruncate(Deskriptor, Laenge) != 0 || ::lseek(Deskriptor, Laenge, SEEK_SET) < 0)
        Abbrechen(errno);
    Ende = Laenge;
}

// The part of the line that went in is cut off again, so that the file ends with its last whole
// line, as a reader of sessions expects.
void TZeilendatei::Abbrechen(int Fehlernummer)
{
    Gescheitert = true;
    QString grund = Schreibgrund(Fehlernummer);
    if (::ftruncate(Deskriptor, Ende) != 0)
        grund += Plattformtext("Plattform", " Ihre letzte Zeile ist unvollständig.");
    throw EDateifehler(Plattformtext("Plattform",
                               "Die Datei „%1“ kann nicht weiter geschrieben werden: %2 Weitere "
                               "Zeilen gehen verloren.")
                               .arg(Dateiname, grund),
            grund);
}
