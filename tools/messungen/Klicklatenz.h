// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class TFensterFrm;

// The rows of how long a user's click takes to reach the program while a coin rolls, clicked
// through the X server at a place of the window where it starts nothing.
void KlicklatenzMessen(TFensterFrm& Fenster, int Laeufe);
