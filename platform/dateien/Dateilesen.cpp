// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dateilesen.h"
#include "Exception.h"
#include "Plattformtext.h"
#include <QFile>
#include <QLocale>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
enum class TDateifehler { Fehlt, NichtErlaubt, KeineGewoehnlicheDatei, ZuGross, Lesefehler };

// Whole multiples of a MiB are shown as such, all else in bytes: 2097152 gives "2 MiB", 1500 gives
// "1.500 Byte".
QString Groessentext(qint64 Bytes)
{
    constexpr qint64 MiB = 1024 * 1024;
    const QLocale deutsch(QLocale::German, QLocale::Germany);
    return Bytes % MiB == 0 ? QStringLiteral("%1 MiB").arg(deutsch.toString(Bytes / MiB))
                            : QStringLiteral("%1 Byte").arg(deutsch.toString(Bytes));
}

// Hoechstgroesse goes into the sentence for ZuGross alone; a caller that cannot meet that case may
// pass any value.
QString Text(TDateifehler Fehler, qint64 Hoechstgroesse)
{
    switch (Fehler) {
    case TDateifehler::Fehlt:
        return Plattformtext("Plattform", "Sie ist nicht vorhanden.");
    case TDateifehler::NichtErlaubt:
        return Plattformtext("Plattform", "Das Lesen ist nicht erlaubt.");
    case TDateifehler::KeineGewoehnlicheDatei:
        return Plattformtext("Plattform", "Sie ist keine gewöhnliche Datei.");
    case TDateifehler::ZuGross:
        return Plattformtext("Plattform", "Sie ist größer als die erlaubten %1.")
                .arg(Groessentext(Hoechstgroesse));
    case TDateifehler::Lesefehler:
        break;
    }
    return Plattformtext("Plattform", "Beim Lesen ist ein Fehler aufgetreten.");
}

// Errors not listed, such as EIO or EMFILE, become Lesefehler.
TDateifehler Ursache(int Fehlernummer)
{
    switch (Fehlernummer) {
    case ENOENT:
    case ENOTDIR:
        return TDateifehler::Fehlt;
    case EACCES:
    case EPERM:
        return TDateifehler::NichtErlaubt;
    // A link loop, a socket or a device without a driver leads to no ordinary file.
    case ELOOP:
    case ENXIO:
    case ENODEV:
        return TDateifehler::KeineGewoehnlicheDatei;
    default:
        return TDateifehler::Lesefehler;
    }
}

} // namespace

// Without O_NONBLOCK, opening a pipe would wait for a writer; O_NOCTTY keeps a terminal from
// becoming the controlling one.
TOffeneDatei::TOffeneDatei(const QString& Dateiname)
    : Deskriptor(::open(
            QFile::encodeName(Dateiname).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY))
{
    // The destructor does not run for an object that its constructor leaves by a throw.
    const auto scheitern = [&](TDateifehler Grund) {
        // The callers evaluate errno before this runs, so close cannot overwrite the cause.
        if (Deskriptor >= 0)
            ::close(Deskriptor);
        throw EFOpenError(Dateiname, Text(Grund, 0));
    };
    if (Deskriptor < 0)
        scheitern(Ursache(errno));
    struct stat angaben
    {
    };
    if (::fstat(Deskriptor, &angaben) != 0)
        scheitern(Ursache(errno));
    // A folder opens for reading without an error, so it is refused only here.
    if (!S_ISREG(angaben.st_mode))
        scheitern(TDateifehler::KeineGewoehnlicheDatei);
    Bytes = angaben.st_size;
}

TOffeneDatei::~TOffeneDatei()
{
    ::close(Deskriptor);
}

QByteArray DateiLesen(const QString& Dateiname, qint64 Hoechstgroesse)
{
    const auto fehler = [&](TDateifehler Grund) {
        return EFOpenError(Dateiname, Text(Grund, Hoechstgroesse));
    };
    const TOffeneDatei datei(Dateiname);
    if (datei.Groesse() > Hoechstgroesse)
        throw fehler(TDateifehler::ZuGross);

    // The file may grow while it is read: one byte beyond the limit shows that.
    const qint64 grenze = Hoechstgroesse + 1;
    QByteArray inhalt;
    // Only a hint for the memory: the loop reads to the end of the file, because some files, such
    // as those under /proc, report size 0 and still have content.
    inhalt.reserve(qsizetype(datei.Groesse()) + 1);
    char stueck[64 * 1024];
    while (inhalt.size() < grenze) {
        // Never asks beyond grenze: with a limit of 100000 bytes, the first read asks for 65536
        // and, if that is filled, the second for 34465.
        const ssize_t anzahl = ::read(datei.Nummer(), stueck,
                std::size_t(std::min<qint64>(sizeof stueck, grenze - inhalt.size())));
        if (anzahl == 0)
            break;
        if (anzahl < 0) {
            // A signal came before any byte was read; the same read is tried again.
            if (errno == EINTR)
                continue;
            throw fehler(TDateifehler::Lesefehler);
        }
        inhalt.append(stueck, qsizetype(anzahl));
    }
    // Exactly Hoechstgroesse bytes pass; the extra byte is the sign of a larger file.
    if (inhalt.size() > Hoechstgroesse)
        throw fehler(TDateifehler::ZuGross);
    return inhalt;
}
