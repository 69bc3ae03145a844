// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Messuhr.h"
#include <QPoint>
#include <chrono>
#include <vector>

// Clicks at Punkt of the screen through the X server's test extension, as a user's mouse does,
// Anzahl times with Abstand before each; gives when each press left. Without an X server it
// clicks nothing and gives none.
std::vector<Uhr::time_point> Klicken(QPoint Punkt, int Anzahl, std::chrono::milliseconds Abstand);
