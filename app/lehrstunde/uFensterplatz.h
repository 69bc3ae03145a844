// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

// Where the machine and the view stand on the screen, each as its frame's top left, and the
// view's size inside its frame.
struct TFensterplatz
{
    QPoint Front;
    QPoint Einblick;
    QSize Einblicksgroesse;
};

// What the placement knows: the screen's free area, the machine's size inside its frame, the
// frame that the window manager puts around each window, and the sizes the view wants and takes
// at least, inside its frame.
struct TFensterlage
{
    QRect Platz;
    QSize Front;
    QMargins Rahmen;
    QSize Wunsch;
    QSize Mindestens;
};

// The gap between the two windows.
constexpr int Fensterabstand = 8;

// The view stands beside the machine, the pair centred, as wide as it wants where the screen
// allows and no narrower than it takes; where the two do not fit side by side, below the
// machine; where neither fits, over the machine's right-hand side. Each window lies wholly on
// the screen wherever it is no larger than the screen.
TFensterplatz FensterPlatzieren(const TFensterlage& Lage);
