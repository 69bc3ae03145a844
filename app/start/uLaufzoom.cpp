// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLaufzoom.h"
#include "ErstesBild.h"
#include "Skalierung.h"
#include "uSprache.h"
#include "uZoom.h"
#include "uZoomtasten.h"
#include <QApplication>
#include <QScreen>
#include <QShortcut>
#include <QWidget>
#include <QtGlobal>
#include <algorithm>

namespace {
QString Wirkung(TZoomrichtung Richtung)
{
    switch (Richtung) {
    case TZoomrichtung::Groesser:
        return Uebersetzen("Laufzoom", "vergrößert Automat und Einblick um eine Stufe");
    case TZoomrichtung::Kleiner:
        return Uebersetzen("Laufzoom", "verkleinert Automat und Einblick um eine Stufe");
    case TZoomrichtung::Zurueck:
        break;
    }
    return Uebersetzen("Laufzoom", "zeigt Automat und Einblick wieder in der Größe des Starts");
}

// Whether a shortcut of the same key lies nearer the focus than the window's own, and so goes
// first: two that both fit would take the key from each other.
bool NaeherAmFokus(const QShortcut& Kurz)
{
    for (const QWidget* teil = QApplication::focusWidget(); teil && teil != Kurz.parent();
            teil = teil->parentWidget())
        for (const QShortcut* anderer : teil->findChildren<QShortcut*>(Qt::FindDirectChildrenOnly))
            if (anderer->context() == Qt::WidgetWithChildrenShortcut
                    && anderer->key() == Kurz.key())
                return true;
    return false;
}
} // namespace

TLaufzoom::TLaufzoom(double NeuerStart, QWidget& NeueFront)
    : Front(&NeueFront)
    , Start(NeuerStart)
    , Wert(NeuerStart)
{
    // The start's zoom is in QT_SCALE_FACTOR already, times what the user set there.
    bool zahl = false;
    const double gesetzt = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&zahl);
    if (zahl && gesetzt > 0)
        Grundfaktor = gesetzt / Start;
    Anmelden(NeueFront);
    connect(qApp, &QApplication::focusChanged, this, &TLaufzoom::TastenFreigeben);
}

void TLaufzoom::Anmelden(QWidget& Fenster)
{
    std::erase_if(Kurz, [](const QPointer<QShortcut>& Alt) { return Alt.isNull(); });
    for (QShortcut* neu :
            ZoomtastenEinrichten(Fenster, Qt::WindowShortcut, [this](TZoomrichtung Richtung) {
                if (Richtung == TZoomrichtung::Zurueck)
                    SetZoom(Start);
                else
                    Schritt(Richtung == TZoomrichtung::Groesser ? 1 : -1);
            }))
        Kurz.emplace_back(neu);
    TastenFreigeben();
}

void TLaufzoom::FrontSetzen(QWidget& NeueFront)
{
    Front = &NeueFront;
    Anmelden(NeueFront);
}

std::vector<TTastenhilfe> TLaufzoom::Tasten()
{
    return Zoomtastenhilfe(Wirkung);
}

void TLaufzoom::Schritt(int Richtung)
{
    // A start between two steps goes to the next one of them.
    if (Richtung > 0) {
        const auto* naechste = std::ranges::upper_bound(Stufen, Wert);
        SetZoom(naechste == Stufen.end() ? Stufen.back() : *naechste);
    } else {
        const auto* naechste = std::ranges::lower_bound(Stufen, Wert);
        SetZoom(naechste == Stufen.begin() ? Stufen.front() : *(naechste - 1));
    }
}

void TLaufzoom::SetZoom(double Neu)
{
    Neu = std::clamp(Neu, KleinsterZoom, GroessterZoom);
    // A machine that paints nothing more, as it closes, keeps the frame it shows.
    if (Neu == Wert || !Front || !Front->updatesEnabled())
        return;
    Wert = Neu;
    SkalierungSetzen(Grundfaktor * Wert, [&front = *Front](QWidget& Fenster) {
        if (&Fenster != &front)
            return;
        // The machine keeps its layout's size as at a zoom given at the start.
        GroesseHalten(front);
        if (const QScreen* bildschirm = front.screen())
            front.move(bildschirm->availableGeometry().center() - front.rect().center());
    });
    // As at the start, the windows are placed once the window manager has framed the machine.
    NachDemErstenBild(*Front, [zoom = QPointer(this)] {
        if (zoom)
            emit zoom->Gezoomt();
    });
}

void TLaufzoom::TastenFreigeben()
{
    for (QShortcut* kurz : Kurz)
        if (kurz)
            kurz->setEnabled(!NaeherAmFokus(*kurz));
}
