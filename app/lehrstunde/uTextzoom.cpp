// SPDX-License-Identifier: GPL-3.0-or-later
#include "uTextzoom.h"
#include "uSprache.h"
#include "uZoom.h"
#include <QKeySequence>
#include <QShortcut>
#include <QWidget>
#include <algorithm>

namespace {
// A key, the one that does the same where there is one, the factor of its step (0 back to 1)
// and what the help says of it.
struct TZoomtaste
{
    QKeySequence Folge;
    QKeySequence Auch;
    double Faktor;
    const char* Wirkung;
};

std::vector<TZoomtaste> Zoomtasten()
{
    return {
            {QKeySequence(QKeySequence::ZoomIn), QKeySequence(Qt::CTRL | Qt::Key_Equal),
                    TTextzoom::Stufe,
                    QT_TRANSLATE_NOOP("Textzoom", "vergrößert die Schrift des Einblicks")},
            {QKeySequence(QKeySequence::ZoomOut), {}, 1 / TTextzoom::Stufe,
                    QT_TRANSLATE_NOOP("Textzoom",
                            "verkleinert die Schrift des Einblicks, nie unter ihre eigene Größe")},
            {QKeySequence(Qt::CTRL | Qt::Key_0), {}, 0,
                    QT_TRANSLATE_NOOP("Textzoom",
                            "zeigt die Schrift des Einblicks wieder in ihrer eigenen Größe")},
    };
}
} // namespace

TTextzoom::TTextzoom(QWidget& NeuerInhalt, QWidget& Fenster)
    : QObject(&Fenster)
    , Inhalt(NeuerInhalt)
{
    for (const TZoomtaste& taste : Zoomtasten())
        for (const QKeySequence& folge : {taste.Folge, taste.Auch}) {
            if (folge.isEmpty())
                continue;
            auto* kurz = new QShortcut(folge, &Fenster);
            connect(kurz, &QShortcut::activated, this,
                    [this, faktor = taste.Faktor] { SetFaktor(faktor ? Wert * faktor : 1.0); });
        }
}

std::vector<TTastenhilfe> TTextzoom::Tasten()
{
    std::vector<TTastenhilfe> tasten;
    for (const TZoomtaste& taste : Zoomtasten()) {
        QString name = taste.Folge.toString(QKeySequence::NativeText);
        if (!taste.Auch.isEmpty())
            name = Uebersetzen("Textzoom", "%1 oder %2")
                           .arg(name, taste.Auch.toString(QKeySequence::NativeText));
        tasten.push_back({name, Uebersetzen("Textzoom", taste.Wirkung)});
    }
    return tasten;
}

void TTextzoom::SetFaktor(double Neu)
{
    Neu = std::clamp(Neu, KleinsterZoom, GroessterZoom);
    if (Neu == Wert)
        return;
    if (Schriften.empty()) {
        Schriften.emplace_back(&Inhalt, Inhalt.font());
        for (QWidget* teil : Inhalt.findChildren<QWidget*>())
            Schriften.emplace_back(teil, teil->font());
    }
    Wert = Neu;
    for (const auto& [teil, schrift] : Schriften) {
        if (!teil)
            continue;
        QFont groesser = schrift;
        if (schrift.pixelSize() > 0)
            groesser.setPixelSize(qRound(schrift.pixelSize() * Wert));
        else
            groesser.setPointSizeF(schrift.pointSizeF() * Wert);
        teil->setFont(groesser);
    }
    emit Geaendert();
}
