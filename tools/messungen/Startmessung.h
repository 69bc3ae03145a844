// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QStringList>

// The start-up rows: each program's first painted frame and its memory then beside the
// anchors', all in the same runs, one start after the other. The anchors are the front as a
// plain Qt program builds it, the goal's measure, and the bare window, the least any window
// costs.
void StartMessen(const QStringList& Programme, int Laeufe);
