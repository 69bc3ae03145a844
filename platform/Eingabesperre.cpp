// SPDX-License-Identifier: GPL-3.0-or-later
#include "Eingabesperre.h"
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace {
// Locks windows through a filter on the application object, which sees events before their
// receivers do. Each living lock has one entry in this list, so two locks on one window need both
// to end before Gesperrt turns false.
std::vector<const QWidget*> GesperrteFenster;

// What the user gives a control; a drop and an input method's text are no input events to Qt.
bool IstEingabe(const QEvent& Ereignis)
{
    switch (Ereignis.type()) {
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    default:
        return Ereignis.isInputEvent();
    }
}
} // namespace

TEingabesperre::TEingabesperre(QWidget& NeuesFenster)
    : Fenster(NeuesFenster)
{
    GesperrteFenster.push_back(&Fenster);
    QCoreApplication::instance()->installEventFilter(this);
}

TEingabesperre::~TEingabesperre()
{
    // Removes a single entry, so another lock on the same window keeps its own.
    GesperrteFenster.erase(std::find(GesperrteFenster.begin(), GesperrteFenster.end(), &Fenster));
}

bool TEingabesperre::Gesperrt(const QWidget& Steuerelement)
{
    return std::find(GesperrteFenster.begin(), GesperrteFenster.end(), Steuerelement.window())
            != GesperrteFenster.end();
}

bool TEingabesperre::eventFilter(QObject* Empfaenger, QEvent* Ereignis)
{
    if (!IstEingabe(*Ereignis) || !Empfaenger->isWidgetType())
        return false;
    const auto* steuerelement = static_cast<const QWidget*>(Empfaenger);
    // isAncestorOf stops at window borders, so a separate dialog whose parent is Fenster still
    // gets its input.
    return steuerelement == &Fenster || Fenster.isAncestorOf(steuerelement);
}
