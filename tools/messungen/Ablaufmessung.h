// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class TFensterFrm;

// The rows of the animations at the program's pace: the ticket's slide, a coin's roll and the
// whole sale against the sums of what they wait, the processor time of the sale, and the sale
// with the look inside open beside it. True where a sale lasted over three seconds, a pace
// that is broken.
bool AblaeufeMessen(TFensterFrm& Fenster, int Laeufe);
// The rows of the slide and the roll with every core of the machine kept busy meanwhile.
void AblaeufeUnterLastMessen(TFensterFrm& Fenster, int Laeufe);
// The row of one step of the roll at zero delay: the program's own work for it.
void RollschrittMessen(TFensterFrm& Fenster, int Laeufe);
