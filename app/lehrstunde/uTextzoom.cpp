// SPDX-License-Identifier: GPL-3.0-or-later
#include "uTextzoom.h"
#include "uSprache.h"
#include "uZoom.h"
#include "uZoomtasten.h"
#include <QWidget>
#include <algorithm>

namespace {
// Scales the fonts of one content widget and its descendants by a common factor, apart from the
// zoom of the windows. The zoom keys multiply or divide that factor by a step or set it back to 1,
// and they all end in SetFaktor, which bounds it, sets the fonts and then signals the change.
// Wirkung gives the help its text for each direction.
QString Wirkung(TZoomrichtung Richtung)
{
    switch (Richtung) {
    case TZoomrichtung::Groesser:
        return Uebersetzen("Textzoom",
                "vergrößert allein die Schrift des Einblicks, solange eines seiner Felder den "
                "Fokus hat");
    case TZoomrichtung::Kleiner:
        return Uebersetzen("Textzoom",
                "verkleinert die Schrift des Einblicks, nie unter ihre eigene Größe, solange "
                "eines seiner Felder den Fokus hat");
    case TZoomrichtung::Zurueck:
        break;
    }
    return Uebersetzen("Textzoom",
            "zeigt die Schrift des Einblicks wieder in ihrer eigenen Größe, solange eines seiner "
            "Felder den Fokus hat");
}
} // namespace

TTextzoom::TTextzoom(QWidget& NeuerInhalt, QWidget& Fenster)
    : QObject(&Fenster)
    , Inhalt(NeuerInhalt)
{
    // The keys act on the content only while it holds the focus; elsewhere in the window they
    // are free for the zoom of all windows.
    ZoomtastenEinrichten(Inhalt, Qt::WidgetWithChildrenShortcut, [this](TZoomrichtung Richtung) {
        switch (Richtung) {
        case TZoomrichtung::Groesser:
            SetFaktor(Wert * Stufe);
            break;
        case TZoomrichtung::Kleiner:
            SetFaktor(Wert / Stufe);
            break;
        case TZoomrichtung::Zurueck:
            SetFaktor(1.0);
            break;
        }
    });
}

std::vector<TTastenhilfe> TTextzoom::Tasten()
{
    return Zoomtastenhilfe(Wirkung);
}

void TTextzoom::SetFaktor(double Neu)
{
    Neu = std::clamp(Neu, KleinsterZoom, GroessterZoom);
    // At a bound the clamped value equals the current one, so a further key press emits nothing.
    if (Neu == Wert)
        return;
    // Every factor multiplies these first fonts, so rounding does not add up: 13 pixels become 16
    // at 1.25 and 13 again at 1.
    if (Schriften.empty()) {
        Schriften.emplace_back(&Inhalt, Inhalt.font());
        for (QWidget* teil : Inhalt.findChildren<QWidget*>())
            Schriften.emplace_back(teil, teil->font());
    }
    Wert = Neu;
    for (const auto& [teil, schrift] : Schriften) {
        // The QPointer is null once its widget has been deleted.
        if (!teil)
            continue;
        QFont groesser = schrift;
        // pixelSize() is -1 for a font sized in points.
        if (schrift.pixelSize() > 0)
            groesser.setPixelSize(qRound(schrift.pixelSize() * Wert));
        else
            groesser.setPointSizeF(schrift.pointSizeF() * Wert);
        teil->setFont(groesser);
    }
    emit Geaendert();
}
