// SPDX-License-Identifier: GPL-3.0-or-later
#include "Bildschirmprobe.h"
#include <QDir>
#include <QFile>
#include <optional>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {
// The platforms that Qt tries in this order, each with its arguments after a colon.
QStringList Plattformen()
{
    const QString gewaehlt = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (!gewaehlt.isEmpty())
        return gewaehlt.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    QStringList plattformen;
    if (qEnvironmentVariableIsSet("WAYLAND_DISPLAY")
            || qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland"))
        plattformen << QStringLiteral("wayland");
    plattformen << QStringLiteral("xcb");
    return plattformen;
}

// Why no Wayland compositor answers; nothing when one does.
std::optional<QString> OhneWayland()
{
    // A compositor that starts the program may hand it its connection.
    if (qEnvironmentVariableIsSet("WAYLAND_SOCKET"))
        return std::nullopt;
    QString name = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (name.isEmpty())
        name = QStringLiteral("wayland-0");
    if (QDir::isRelativePath(name)) {
        const QString laufzeit = qEnvironmentVariable("XDG_RUNTIME_DIR");
        if (laufzeit.isEmpty())
            return QStringLiteral("XDG_RUNTIME_DIR ist nicht gesetzt, so findet sich kein "
                                  "Wayland-Compositor.");
        name = laufzeit + QLatin1Char('/') + name;
    }
    const QString keiner = QStringLiteral("Unter „%1“ läuft kein Wayland-Compositor.").arg(name);
    const QByteArray pfad = QFile::encodeName(name);
    sockaddr_un adresse {};
    adresse.sun_family = AF_UNIX;
    if (std::size_t(pfad.size()) >= sizeof adresse.sun_path)
        return keiner;
    std::copy(pfad.begin(), pfad.end(), adresse.sun_path);
    const int sockel = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const bool erreicht = sockel >= 0
            && ::connect(sockel, reinterpret_cast<const sockaddr*>(&adresse), sizeof adresse) == 0;
    if (sockel >= 0)
        ::close(sockel);
    return erreicht ? std::nullopt : std::optional(keiner);
}
} // namespace

TBildschirmprobe::TBildschirmprobe()
    : Verbindung(nullptr, xcb_disconnect)
{
    for (const QString& plattform : Plattformen()) {
        const QString name = plattform.section(QLatin1Char(':'), 0, 0);
        if (name == QLatin1String("xcb")) {
            const QByteArray anzeige = qgetenv("DISPLAY");
            if (anzeige.isEmpty()) {
                Gruende << QStringLiteral("DISPLAY ist nicht gesetzt, so ist kein X-Server "
                                          "angegeben.");
                continue;
            }
            Verbindung.reset(xcb_connect(anzeige.constData(), nullptr));
            const int fehler = xcb_connection_has_error(Verbindung.get());
            if (fehler == 0) {
                Erreicht = true;
                return;
            }
            Verbindung.reset();
            Gruende << (fehler == XCB_CONN_CLOSED_PARSE_ERR
                            ? QStringLiteral("„%1“ in DISPLAY ist kein Name eines X-Servers.")
                            : QStringLiteral("Der X-Server „%1“ nimmt keine Verbindung an."))
                               .arg(QString::fromLocal8Bit(anzeige));
        } else if (name.startsWith(QLatin1String("wayland"))) {
            const auto grund = OhneWayland();
            if (!grund) {
                Erreicht = true;
                return;
            }
            Gruende << *grund;
        } else {
            Erreicht = true;
            return;
        }
    }
}

TBildschirmprobe::~TBildschirmprobe() = default;

QString TBildschirmprobe::Fehler() const
{
    if (Erreicht || Gruende.isEmpty())
        return QString();
    return QStringLiteral("quendrix: Kein Bildschirm erreichbar. %1").arg(Gruende.join(u' '));
}
