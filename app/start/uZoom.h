// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// The smallest and the largest zoom.
constexpr double KleinsterZoom = 1.0;
constexpr double GroessterZoom = 3.0;

// Makes every window of the program Zoom times larger, geometry, fonts and pictures alike, by
// the scale that Qt gives all of them, before the application starts: a scale the user set
// already is multiplied by it. At zoom 1 nothing changes.
void ZoomVorbereiten(double Zoom);

// Under a scale that is not whole Qt asks the window manager for sizes in steps of the scale
// rounded, which would cut a pixel off the window: such a window keeps its size, Zoom times the
// layout's, as its least and its largest, and the steps start from it. Under a whole scale the
// window has no bounds of its own, as at zoom 1.
void GroesseHalten(QWidget& Fenster);
