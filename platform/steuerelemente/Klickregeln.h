// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QAbstractButton>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <functional>

// What counts as a click on the platform's controls, by the mouse and by the keys.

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

// A click by a key, as Qt's buttons take it: Space or Enter pressed on the control with the
// focus and released there again, once however long the key is held.
class TTastenklick
{
public:
    // True where the key is one that clicks; the click waits for its release.
    bool Druecken(const QKeyEvent& Ereignis)
    {
        if (!IstKlicktaste(Ereignis))
            return false;
        Gedrueckt = Ereignis.key();
        return true;
    }

    bool Loslassen(const QKeyEvent& Ereignis)
    {
        if (Ereignis.isAutoRepeat() || Ereignis.key() != Gedrueckt)
            return false;
        Gedrueckt = 0;
        return true;
    }

    // A key released after the focus went on clicks nothing.
    void Vergessen() { Gedrueckt = 0; }

private:
    int Gedrueckt = 0;
};

// Enter on a button, taken as Qt's buttons take Space: down as it is pressed, the click as it is
// released, and nothing while it repeats. False for any other key.
inline bool EingabeDruecken(QAbstractButton& Knopf, const QKeyEvent& Ereignis)
{
    if (!IstKlicktaste(Ereignis) || Ereignis.key() == Qt::Key_Space)
        return false;
    Knopf.setDown(true);
    return true;
}

// A button that lost the focus meanwhile is no longer down, and clicks nothing.
inline bool EingabeLoslassen(QAbstractButton& Knopf, const QKeyEvent& Ereignis)
{
    const int taste = Ereignis.key();
    if (Ereignis.isAutoRepeat() || (taste != Qt::Key_Return && taste != Qt::Key_Enter)
            || !Knopf.isDown())
        return false;
    Knopf.setDown(false);
    Knopf.click();
    return true;
}

// The click of a surface that is no button, a panel or a picture: the left mouse button pressed
// over it and released there, or Space or Enter pressed and released while it has the focus and
// takes clicks. It watches the surface's own events, so that the surface needs no handlers of
// its own; the mouse's buttons end at the surface, as a handler that takes them ends them.
class TFlaechenklick : public QObject
{
public:
    TFlaechenklick(QWidget& NeueFlaeche, std::function<void()> NeuerKlick);

protected:
    bool eventFilter(QObject* Objekt, QEvent* Ereignis) override;

private:
    QWidget& Flaeche;
    std::function<void()> Klick;
    TMausklick Mausklick;
    TTastenklick Tastenklick;
};
