// SPDX-License-Identifier: GPL-3.0-or-later
#include "Bildschirmprobe.h"
#include "Plattformtext.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QSettings>
#include <algorithm>
#include <array>
#include <optional>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {
// The platforms that Qt tries in this order, each with its arguments after a colon.
QStringList Plattformen()
{
    // A non-empty QT_QPA_PLATFORM replaces the default order altogether. Each entry keeps its
    // arguments here, so "xcb:a=b;offscreen" gives "xcb:a=b" and "offscreen".
    const QString gewaehlt = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (!gewaehlt.isEmpty())
        return gewaehlt.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    QStringList plattformen;
    // For WAYLAND_DISPLAY being set is enough, even to an empty value, while the session type must
    // match exactly. X11 is added in any case, so a Wayland session can fall back to it.
    if (qEnvironmentVariableIsSet("WAYLAND_DISPLAY")
            || qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland"))
        plattformen << QStringLiteral("wayland");
    plattformen << QStringLiteral("xcb");
    return plattformen;
}

// What a platform needs besides its plugin.
enum class TBildschirm { X11, Wayland, Keiner };

// One row a platform that Qt on Debian knows: the name QT_QPA_PLATFORM gives it, the file of its
// plugin and the package that brings it.
struct TPlattform
{
    const char* Name;
    const char* Datei;
    const char* Paket;
    // Decides which check Erreichbar makes; with Keiner the plugin file alone settles whether the
    // platform can be used.
    TBildschirm Bildschirm;
};

constexpr std::array Bekannte = {
        TPlattform {"xcb", "libqxcb.so", "libqt6gui6", TBildschirm::X11},
        TPlattform {"wayland", "libqwayland-generic.so", "qt6-wayland", TBildschirm::Wayland},
        TPlattform {"wayland-egl", "libqwayland-egl.so", "qt6-wayland", TBildschirm::Wayland},
        TPlattform {"wayland-xcomposite-egl", "libqwayland-xcomposite-egl.so", "qt6-wayland",
                TBildschirm::Wayland},
        TPlattform {"wayland-xcomposite-glx", "libqwayland-xcomposite-glx.so", "qt6-wayland",
                TBildschirm::Wayland},
        TPlattform {"offscreen", "libqoffscreen.so", "libqt6gui6", TBildschirm::Keiner},
        TPlattform {"minimal", "libqminimal.so", "libqt6gui6", TBildschirm::Keiner},
        TPlattform {"linuxfb", "libqlinuxfb.so", "libqt6gui6", TBildschirm::Keiner},
        TPlattform {"vkkhrdisplay", "libqvkkhrdisplay.so", "libqt6gui6", TBildschirm::Keiner},
        TPlattform {"eglfs", "libqeglfs.so", "libqt6opengl6", TBildschirm::Keiner},
        TPlattform {"minimalegl", "libqminimalegl.so", "libqt6opengl6", TBildschirm::Keiner},
        TPlattform {"vnc", "libqvnc.so", "qt6-qpa-plugins", TBildschirm::Keiner},
};

// Compares the whole name without regard to case, so "XCB" finds the first row but "wayland-e"
// none. The result points into the constant table and nobody frees it; an unknown name gives
// nullptr.
const TPlattform* PlattformNamens(const QString& Name)
{
    for (const TPlattform& plattform : Bekannte)
        if (Name.compare(QLatin1String(plattform.Name), Qt::CaseInsensitive) == 0)
            return &plattform;
    return nullptr;
}

// Qt's plugin folder. Before the application object exists Qt does not read a qt.conf beside
// the program, which it reads once it does; so the probe reads it as Qt will.
QString Pluginordner(const QString& Programmordner)
{
    const QString einstellungen = Programmordner + QStringLiteral("/qt.conf");
    if (!QFileInfo::exists(einstellungen))
        return QLibraryInfo::path(QLibraryInfo::PluginsPath);
    QSettings werte(einstellungen, QSettings::IniFormat);
    werte.beginGroup(QStringLiteral("Paths"));
    const QDir programm(Programmordner);
    // A relative Prefix counts from the program's folder and a relative Plugins from the prefix;
    // an absolute path replaces its base. With the program in /opt/q, Prefix=.. and no Plugins
    // entry, the result leads to /opt/plugins.
    const QDir praefix(programm.absoluteFilePath(
            werte.value(QStringLiteral("Prefix"), QStringLiteral(".")).toString()));
    return praefix.absoluteFilePath(
            werte.value(QStringLiteral("Plugins"), QStringLiteral("plugins")).toString());
}

// The folders where Qt looks for platform plugins.
QStringList Plattformordner()
{
    // Resolves the running program's real folder, whatever the working directory or a symbolic
    // link it was started through.
    const QString programm = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    // This variable names the plugin folder itself, so no "/platforms" is appended as it is to the
    // others. Unset, it leaves an empty first entry, which Installiert must skip: otherwise it
    // would look for the plugin in the root folder.
    QStringList ordner {qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH")};
    for (const QString& pfad :
            qEnvironmentVariable("QT_PLUGIN_PATH").split(QLatin1Char(':'), Qt::SkipEmptyParts))
        ordner << pfad + QStringLiteral("/platforms");
    ordner << Pluginordner(programm) + QStringLiteral("/platforms")
           << programm + QStringLiteral("/platforms");
    return ordner;
}

bool Installiert(const TPlattform& Plattform)
{
    // One folder holding the plugin's file is enough. Only its existence is tested; the plugin is
    // not loaded.
    const QStringList ordner = Plattformordner();
    return std::any_of(ordner.begin(), ordner.end(), [&](const QString& Ordner) {
        return !Ordner.isEmpty()
                && QFileInfo::exists(Ordner + QLatin1Char('/') + QLatin1String(Plattform.Datei));
    });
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
    // A relative name needs the runtime folder: "wayland-1" with /run/user/1000 becomes
    // /run/user/1000/wayland-1. An absolute path works without XDG_RUNTIME_DIR.
    if (QDir::isRelativePath(name)) {
        const QString laufzeit = qEnvironmentVariable("XDG_RUNTIME_DIR");
        if (laufzeit.isEmpty())
            return Plattformtext("Plattform",
                    "XDG_RUNTIME_DIR ist nicht gesetzt, so findet sich kein "
                    "Wayland-Compositor.");
        name = laufzeit + QLatin1Char('/') + name;
    }
    const QString keiner
            = Plattformtext("Plattform", "Unter „%1“ läuft kein Wayland-Compositor.").arg(name);
    const QByteArray pfad = QFile::encodeName(name);
    sockaddr_un adresse {};
    adresse.sun_family = AF_UNIX;
    // The path must leave room for its terminating zero, which the zeroed structure supplies.
    // Linux has 108 bytes here, so 107 fit, and 108 are turned away before the copy could overrun
    // the array.
    if (std::size_t(pfad.size()) >= sizeof adresse.sun_path)
        return keiner;
    std::copy(pfad.begin(), pfad.end(), adresse.sun_path);
    const int sockel = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Connecting tells a living compositor from a socket file left behind by one that has ended.
    // The connection serves only this test and is closed again at once.
    const bool erreicht = sockel >= 0
            && ::connect(sockel, reinterpret_cast<const sockaddr*>(&adresse), sizeof adresse) == 0;
    if (sockel >= 0)
        ::close(sockel);
    return erreicht ? std::nullopt : std::optional(keiner);
}
// Whether the screen that the platform needs answers; else why not, in Gruende. An X server's
// connection stays open in Verbindung.
bool Erreichbar(const TPlattform& Plattform, QStringList& Gruende,
        TBildschirmprobe::TVerbindung& Verbindung)
{
    switch (Plattform.Bildschirm) {
    case TBildschirm::X11: {
        const QByteArray anzeige = qgetenv("DISPLAY");
        if (anzeige.isEmpty()) {
            Gruende << Plattformtext("Plattform",
                    "DISPLAY ist nicht gesetzt, so ist kein X-Server "
                    "angegeben.");
            return false;
        }
        // xcb_connect returns a connection object even on failure, so the error has to be asked
        // for separately, and the failed object still has to be released by the reset below.
        Verbindung.reset(xcb_connect(anzeige.constData(), nullptr));
        const int fehler = xcb_connection_has_error(Verbindung.get());
        if (fehler == 0)
            return true;
        Verbindung.reset();
        // Separates a malformed display name, which the user must correct, from a server that
        // cannot be reached.
        Gruende << (fehler == XCB_CONN_CLOSED_PARSE_ERR
                        ? Plattformtext(
                                "Plattform", "„%1“ in DISPLAY ist kein Name eines X-Servers.")
                        : Plattformtext(
                                "Plattform", "Der X-Server „%1“ nimmt keine Verbindung an."))
                           .arg(QString::fromLocal8Bit(anzeige));
        return false;
    }
    case TBildschirm::Wayland:
        if (const auto grund = OhneWayland()) {
            Gruende << *grund;
            return false;
        }
        return true;
    case TBildschirm::Keiner:
        return true;
    }
    return false;
}

} // namespace

// Takes the first candidate whose screen answers and whose plugin is installed; each one passed
// over leaves its reason in Gruende. An empty Verbindung is valid throughout, as only an X11
// candidate fills it.
TBildschirmprobe::TBildschirmprobe()
    : Verbindung(nullptr, xcb_disconnect)
{
    const QStringList plattformen = Plattformen();
    for (const QString& gewaehlt : plattformen) {
        // Drops the arguments for the lookup alone: "xcb:a=b" is looked up as "xcb", while
        // Ausweichen later receives the full entry.
        const QString name = gewaehlt.section(QLatin1Char(':'), 0, 0);
        const TPlattform* plattform = PlattformNamens(name);
        if (!plattform) {
            Gruende << Plattformtext("Plattform",
                    "QT_QPA_PLATFORM nennt „%1“, eine Plattform, die Qt "
                    "nicht kennt.")
                               .arg(name);
            continue;
        }
        // The screen comes before the plugin, so a package is suggested only for a platform whose
        // screen would answer.
        if (!Erreichbar(*plattform, Gruende, Verbindung))
            continue;
        if (!Installiert(*plattform)) {
            // Erreichbar may have opened an X connection for this candidate; it must not stay open
            // while the search goes on to another platform.
            Verbindung.reset();
            Gruende << Plattformtext("Plattform",
                    "Qts Plattform „%1“ ist nicht installiert; sie kommt mit "
                    "dem Paket %2.")
                               .arg(name, QLatin1String(plattform->Paket));
            continue;
        }
        Erreicht = true;
        // Qt would try the platforms passed over again, and fail at those.
        if (gewaehlt != plattformen.front())
            Ausweichen = gewaehlt;
        return;
    }
}

TBildschirmprobe::~TBildschirmprobe() = default;

QString TBildschirmprobe::Fehler() const
{
    // Reasons can exist despite success, from candidates passed over earlier, so Erreicht decides
    // first.
    if (Erreicht || Gruende.isEmpty())
        return QString();
    return Plattformtext("Plattform", "quendrix: Kein Bildschirm erreichbar. %1")
            .arg(Gruende.join(u' '));
}

// Empty if the first candidate was taken or none was; otherwise the entry to use instead, with its
// arguments. With a dead Wayland display and a working X server it is "xcb".
QString TBildschirmprobe::Plattform() const
{
    return Ausweichen;
}
