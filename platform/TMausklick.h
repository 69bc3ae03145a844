// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

// False once the control, or a panel around it, has stopped taking clicks.
inline bool LaesstKlicksDurch(const QWidget& Steuerelement)
{
    for (const QWidget* w = &Steuerelement; w; w = w->parentWidget())
        if (w->testAttribute(Qt::WA_TransparentForMouseEvents))
            return false;
    return true;
}

// A click as the window system counts it: the left button pressed over a control and released
// over it again. A control, or a panel around it, that stopped taking clicks meanwhile gets
// none, although Qt still sends it the release of a press it had grabbed.
class TMausklick
{
public:
    void Druecken(const QMouseEvent& Ereignis) { Gedrueckt = Ereignis.button() == Qt::LeftButton; }

    bool Loslassen(const QMouseEvent& Ereignis, const QWidget& Steuerelement)
    {
        const bool klick = Gedrueckt && Ereignis.button() == Qt::LeftButton
                && Steuerelement.rect().contains(Ereignis.position().toPoint())
                && LaesstKlicksDurch(Steuerelement);
        Gedrueckt = false;
        return klick;
    }

private:
    bool Gedrueckt = false;
};

// The keys that act as a click on the control with the focus: Space and Enter, each press once.
inline bool IstKlicktaste(const QKeyEvent& Ereignis)
{
    const int taste = Ereignis.key();
    return !Ereignis.isAutoRepeat()
            && (Ereignis.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier
            && (taste == Qt::Key_Space || taste == Qt::Key_Return || taste == Qt::Key_Enter);
}
