// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The replay rows: the whole run of the real program playing a session with an input at every
// unit, beside one of the same length with an input every thousand units, at tempo 10. A
// replay keeps the pace of its units however dense its inputs are.
void WiedergabeMessen(int Laeufe);

// The fast-forward rows: the real program playing a minute of sales at fast-forward, with its
// log and with the view besides, against its start and end alone; the rate is the units played
// per millisecond of the difference, how many times real time.
void VorlaufMessen(int Laeufe);

// The back step's row: a minute of sales at fast-forward in this process, then one unit back
// from where it stands before the close, replayed from a fresh machine.
void RueckschrittMessen(int Laeufe);
