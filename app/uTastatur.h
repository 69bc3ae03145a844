// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <vector>

class QPlainTextEdit;
class QWidget;
class TRadioGroup;

// The controls of a front that keyboard operation works on.
struct TTastaturfront
{
    QWidget& Fenster;
    // Every control that a click works on, in the order of the front from top to bottom and
    // left to right.
    std::vector<QWidget*> Reihenfolge;
    // Those of them that take the focus only with the keyboard.
    std::vector<QWidget*> NurMitTastatur;
    TRadioGroup& Tarifwaehler;
    QPlainTextEdit& Anleitung;
};

// Keyboard operation of the front: every control that a click works on is a tab stop, in the
// front's order, and Space and Enter click it. Sets the controls up for it, on or off.
void TastaturbedienungEinrichten(const TTastaturfront& Front, bool Ein);

// Moves the focus to the next control after the one that has it, or the one before, that a
// click works on now; false when there is none.
bool TastaturfokusWeitergeben(const TTastaturfront& Front, bool Vorwaerts);
