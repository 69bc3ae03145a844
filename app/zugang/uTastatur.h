// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class TFensterFrm;

// Keyboard operation of the front: every control that a click works on is a tab stop, in the
// order of the front's keyboard ranks, and Space and Enter click it. Sets the controls up for it
// whenever the window switches it on or off.
void TastaturbedienungEinrichten(TFensterFrm& Fenster);
