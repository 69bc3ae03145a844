// SPDX-License-Identifier: GPL-3.0-or-later
#include "uZoom.h"
#include <QByteArray>
#include <QWidget>
#include <QtGlobal>
#include <cmath>

void ZoomVorbereiten(double Zoom)
{
    // Returns with the environment untouched, so a scale the user set stays exactly as written.
    if (Zoom == 1.0)
        return;
    bool zahl = false;
    const double vorher = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&zahl);
    // A factor of 1.5 already set and a zoom of 2 give 3; an unset, unreadable or non-positive one
    // counts as 1.
    qputenv("QT_SCALE_FACTOR", QByteArray::number((zahl && vorher > 0 ? vorher : 1.0) * Zoom));
}

void GroesseHalten(QWidget& Fenster)
{
    const qreal verhaeltnis = Fenster.devicePixelRatioF();
    if (verhaeltnis == std::round(verhaeltnis)) {
        Fenster.setMinimumSize(0, 0);
        Fenster.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        Fenster.setBaseSize(QSize());
        return;
    }
    Fenster.setFixedSize(Fenster.size());
    // The window manager's steps start from that very size.
    Fenster.setBaseSize(Fenster.size());
}
