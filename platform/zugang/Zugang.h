// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QAccessible>

class QWidget;

// Gives the platform's controls what a screen reader needs from Qt's accessibility: the speed
// buttons are buttons with a press action, a radio group's items toggle by a click, a panel or a
// picture that reacts to clicks offers its click as a press action, the line is a separator, and a
// window of a class of the program's own, built directly on QWidget, is a window. Must run before
// any control is asked for its accessible interface.
void ZugangAnmelden();

// True while a click of the mouse would reach the control: it is shown and enabled, neither it
// nor a panel around it has stopped taking clicks, no modal window blocks it, and its window's door
// is not locked.
bool NimmtKlicksAn(const QWidget& Steuerelement);

// True for a control with a click of its own: a button, or a panel or a picture that reacts to
// clicks.
bool HatKlick(const QWidget& Steuerelement);
// Clicks the control as the mouse clicks it, while it takes clicks: it takes the focus where a
// click gives it, then its own click runs. A screen reader's press action and a session's click
// come this way.
void Anklicken(QWidget& Steuerelement);
// Gives a control the role under which a screen reader announces it, in place of the one its
// class has; it is asked for a new accessible interface from then on.
void RolleSetzen(QWidget& Steuerelement, QAccessible::Role Rolle);
// What a screen reader reads as the name of a control of a role set above or of a panel or a
// picture, where it says more than the name by which sessions know the control: the display
// reads with what it shows, the tray as the change to take. An empty text reads the name again.
void VorlesenAls(QWidget& Steuerelement, const QString& Text);

// Tells a screen reader that a control was shown or hidden. Qt's bridge reports only that it is
// showing, and a screen reader that read the control while it was hidden keeps it as invisible.
void SichtbarkeitMelden(const QWidget& Steuerelement);
