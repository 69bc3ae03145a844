// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// Gives the platform's controls what a screen reader needs from Qt's accessibility: the speed
// buttons are buttons with a press action, a radio group's items toggle by a click, a panel or a
// picture that reacts to clicks offers its click as a press action, the line is a separator, and a
// window built directly on QWidget is a window. Must run before any control is asked for its
// accessible interface.
void ZugangAnmelden();

// True while a click of the mouse would reach the control: it is shown and enabled, neither it
// nor a panel around it has stopped taking clicks, and no modal window or input lock blocks it.
bool NimmtKlicksAn(const QWidget& Steuerelement);
