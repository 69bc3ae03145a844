// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QFont>
#include <QString>

// The window's fonts are named as the machine's layout names them ("MS Sans Serif", "Arial");
// both are drawn in Liberation Sans, which has Arial's metrics, so that every text fits.
void SchriftenErsetzen();

// A font of that family and character height in pixels.
QFont Schrift(const QString& Name, int Pixelhoehe, bool Fett = false);
