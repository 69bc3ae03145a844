// SPDX-License-Identifier: GPL-3.0-or-later
#include "Qtmeldungen.h"
#include "Plattformtext.h"
#include <QString>
#include <QtGlobal>
#include <array>
#include <cstdio>
#include <cstring>

namespace {
// One row a message that Qt writes: its category, the text it begins with (any where empty),
// and the program's own line in its place (none where empty).
struct TQtmeldung
{
    const char* Kategorie;
    const char* Anfang;
    const char* Ersatz;
};

constexpr std::array Meldungen = {
        // The runtime folder is Qt's own business; the program keeps nothing there.
        TQtmeldung {"default", "QStandardPaths: XDG_RUNTIME_DIR", ""},
        TQtmeldung {"default", "QStandardPaths: wrong permissions on runtime directory", ""},
        TQtmeldung {"default", "QStandardPaths: runtime directory", ""},
        TQtmeldung {"default", "QStandardPaths: directory", ""},
        // A Wayland that does not answer, after which Qt goes on to X11.
        TQtmeldung {"qt.qpa.wayland", "", ""},
        TQtmeldung {"qt.qpa.plugin", "Could not find the Qt platform plugin \"wayland", ""},
        TQtmeldung {"qt.qpa.plugin", "Could not load the Qt platform plugin \"wayland", ""},
        TQtmeldung {"qt.accessibility.core", "", ""},
        // A plugin that cannot be opened is one the program does without.
        TQtmeldung {"qt.core.plugin.loader", "", ""},
        // The zoom keys change the scale while windows exist, each of which is made again at it.
        TQtmeldung {"default", "QHighDpiScaling::setFactor: Should only be called when", ""},
        // Qt ends the program with status 1 right after this line.
        TQtmeldung {"default", "The X11 connection broke",
                QT_TRANSLATE_NOOP("Plattform",
                        "quendrix: Die Verbindung zum X-Server ist abgebrochen, die Maschine "
                        "endet.")},
};

QtMessageHandler Vorher = nullptr;

void Filtern(QtMsgType Art, const QMessageLogContext& Zusammenhang, const QString& Text)
{
    const QByteArray text = Text.toUtf8();
    const char* kategorie = Zusammenhang.category ? Zusammenhang.category : "default";
    for (const TQtmeldung& meldung : Meldungen)
        if (std::strcmp(kategorie, meldung.Kategorie) == 0 && text.startsWith(meldung.Anfang)) {
            if (*meldung.Ersatz)
                std::fprintf(stderr, "%s\n",
                        Plattformtext("Plattform", meldung.Ersatz).toLocal8Bit().constData());
            return;
        }
    Vorher(Art, Zusammenhang, Text);
}
} // namespace

void QtMeldungenFiltern()
{
    if (qEnvironmentVariableIsSet("QT_LOGGING_RULES"))
        return;
    Vorher = qInstallMessageHandler(Filtern);
}
