// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "uHilfe.h"
#include <QtGlobal>
#include <functional>
#include <vector>

class QShortcut;
class QWidget;

// What a zoom key does: a step larger, a step smaller, or back.
enum class TZoomrichtung { Groesser, Kleiner, Zurueck };

// Makes the zoom's keys on Ort in that context, the same in every window: Ctrl++ (also Ctrl+=)
// larger, Ctrl+- smaller, Ctrl+0 back. Each key's shortcut hands its direction to Wirkung.
std::vector<QShortcut*> ZoomtastenEinrichten(QWidget& Ort, Qt::ShortcutContext Kontext,
        const std::function<void(TZoomrichtung)>& Wirkung);

// The keys as the help lists them, named as the screen's platform names them, each with what
// Wirkung says of its direction.
std::vector<TTastenhilfe> Zoomtastenhilfe(const std::function<QString(TZoomrichtung)>& Wirkung);
