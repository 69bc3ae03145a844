// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The replay rows: the whole run of the real program playing a session with an input at every
// unit, beside one of the same length with an input every thousand units, at tempo 10. A
// replay keeps the pace of its units however dense its inputs are.
void WiedergabeMessen(int Laeufe);
