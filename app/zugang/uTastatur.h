// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <vector>

class QWidget;
class TMemo;
class TRadioGroup;

// The controls of the front that keyboard operation knows, from top to bottom and left to
// right: the board and the display, the tariffs, the slot and "C", the tray and the ticket, the
// coin buttons from left to right.
struct TTastaturfront
{
    QWidget& Fenster;
    TMemo& Anleitung;
    QWidget& Anzeige;
    TRadioGroup& Tarifwaehler;
    QWidget& Einwurf;
    QWidget& Abbrechen;
    QWidget& Ausgabe;
    QWidget& Fahrschein;
    std::vector<QWidget*> Muenzknoepfe;
};

// Keyboard operation of the front: every control that a click works on is a tab stop, in the
// order of the front, and Space and Enter click it. Sets the controls up for it, on or off.
void TastaturbedienungEinrichten(const TTastaturfront& Front, bool Ein);

// Moves the focus to the next control after the one that has it, or the one before, that a
// click works on now; false when there is none.
bool TastaturfokusWeitergeben(const TTastaturfront& Front, bool Vorwaerts);
