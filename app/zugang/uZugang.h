// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class TFensterFrm;

// Makes the front readable for a screen reader and operable with the keyboard: the names and
// descriptions of its plan for its controls, the descriptions of the tray and the ticket kept
// current as the sale changes them, what the sale does said aloud, and keyboard operation as
// the window switches it. The window owns what this sets up.
void ZugangEinrichten(TFensterFrm& Fenster);
