// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>

class QWidget;

// Sets Qt's scale for all the program's windows, as QT_SCALE_FACTOR sets it at the start, while
// they exist. Qt takes the scale only as a window's native window is made: each window that shows
// is hidden, its native window made again at the new scale, with its size and place in its own
// pixels, and shown again, its fonts and pictures at the new scale. Vorbereiten sees each window
// before it shows again.
void SkalierungSetzen(double Faktor, const std::function<void(QWidget&)>& Vorbereiten);
