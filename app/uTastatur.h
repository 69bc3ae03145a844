// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class TFensterFrm;

// Keyboard operation of the front: every control that a click works on is a tab stop, in the
// order of the front from top to bottom and left to right, and Space and Enter click it. Sets
// the controls up as the window's Tastaturbedienung says, on or off.
void TastaturbedienungEinrichten(TFensterFrm& Fenster);

// Moves the focus to the next control after the one that has it, or the one before, that a
// click works on now; false when there is none.
bool TastaturfokusWeitergeben(TFensterFrm& Fenster, bool Vorwaerts);
