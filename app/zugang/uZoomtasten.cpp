// SPDX-License-Identifier: GPL-3.0-or-later
#include "uZoomtasten.h"
#include "uSprache.h"
#include <QKeySequence>
#include <QShortcut>
#include <QWidget>
#include <array>

namespace {
// A key, the one that does the same where there is one, and its direction.
struct TZoomtaste
{
    QKeySequence Folge;
    // Empty where one key alone does it; both functions below test for that.
    QKeySequence Auch;
    TZoomrichtung Richtung;
};

std::array<TZoomtaste, 3> Zoomtasten()
{
    // A standard key yields only the first of the platform's bindings, so the second key for
    // larger is named outright.
    return {{
            {QKeySequence(QKeySequence::ZoomIn), QKeySequence(Qt::CTRL | Qt::Key_Equal),
                    TZoomrichtung::Groesser},
            {QKeySequence(QKeySequence::ZoomOut), {}, TZoomrichtung::Kleiner},
            {QKeySequence(Qt::CTRL | Qt::Key_0), {}, TZoomrichtung::Zurueck},
    }};
}
} // namespace

std::vector<QShortcut*> ZoomtastenEinrichten(QWidget& Ort, Qt::ShortcutContext Kontext,
        const std::function<void(TZoomrichtung)>& Wirkung)
{
    std::vector<QShortcut*> kurz;
    for (const TZoomtaste& taste : Zoomtasten())
        for (const QKeySequence& folge : {taste.Folge, taste.Auch}) {
            if (folge.isEmpty())
                continue;
            // Ort owns the shortcuts; the returned pointers are valid only as long as it keeps
            // them.
            auto* neu = new QShortcut(folge, &Ort);
            neu->setContext(Kontext);
            // Wirkung and the direction are captured by value, because the key press comes after
            // this call and its table are gone.
            QObject::connect(neu, &QShortcut::activated, &Ort,
                    [Wirkung, richtung = taste.Richtung] { Wirkung(richtung); });
            kurz.push_back(neu);
        }
    return kurz;
}

std::vector<TTastenhilfe> Zoomtastenhilfe(const std::function<QString(TZoomrichtung)>& Wirkung)
{
    std::vector<TTastenhilfe> tasten;
    // Reads the same table as the shortcuts, so a key changed there changes in the help too.
    for (const TZoomtaste& taste : Zoomtasten()) {
        QString name = taste.Folge.toString(QKeySequence::NativeText);
        // Both keys share one entry, such as "Ctrl++ oder Ctrl+=".
        if (!taste.Auch.isEmpty())
            name = Uebersetzen("Textzoom", "%1 oder %2")
                           .arg(name, taste.Auch.toString(QKeySequence::NativeText));
        tasten.push_back({name, Wirkung(taste.Richtung)});
    }
    return tasten;
}
