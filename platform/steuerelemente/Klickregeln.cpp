// SPDX-License-Identifier: GPL-3.0-or-later
#include "Klickregeln.h"

// Turns the raw events of one surface into calls of a callback. The constructor installs the
// object as the surface's event filter, and eventFilter hands presses and releases to the mouse
// and key trackers, whose answers decide both whether a click came about and whether the surface
// still sees the event.
TFlaechenklick::TFlaechenklick(QWidget& NeueFlaeche, std::function<void()> NeuerKlick)
    : Flaeche(NeueFlaeche)
    , Klick(std::move(NeuerKlick))
{
    Flaeche.installEventFilter(this);
}

bool TFlaechenklick::eventFilter(QObject* Objekt, QEvent* Ereignis)
{
    if (Objekt != &Flaeche)
        return false;
    switch (Ereignis->type()) {
    // A double click's second press is a press as any other.
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        Mausklick.Druecken(static_cast<const QMouseEvent&>(*Ereignis));
        return true;
    case QEvent::MouseButtonRelease:
        if (Mausklick.Loslassen(static_cast<const QMouseEvent&>(*Ereignis), Flaeche))
            Klick();
        return true;
    case QEvent::KeyPress:
        return Tastenklick.Druecken(static_cast<const QKeyEvent&>(*Ereignis));
    case QEvent::KeyRelease:
        // The tracker is asked first, so it forgets the key even where the surface no longer takes
        // clicks.
        if (!Tastenklick.Loslassen(static_cast<const QKeyEvent&>(*Ereignis))
                || !LaesstKlicksDurch(Flaeche))
            return false;
        Klick();
        return true;
    case QEvent::FocusOut:
        Tastenklick.Vergessen();
        return false;
    default:
        return false;
    }
}
