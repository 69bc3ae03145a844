// SPDX-License-Identifier: GPL-3.0-or-later
#include "TColor.h"
#include <QGuiApplication>
#include <QPalette>

// Resolves two system colours and splits other values into bytes, red lowest: 0x800000 gives red
// 0, green 0, blue 128.
QColor AlsQColor(TColor Farbe)
{
    switch (Farbe) {
    case clBackground:
        return QColor(0, 128, 128);
    case clBtnFace:
        return QGuiApplication::palette().color(QPalette::Button);
    default:
        break;
    }
    const auto wert = std::uint32_t(Farbe);
    return QColor(wert & 0xFF, (wert >> 8) & 0xFF, (wert >> 16) & 0xFF);
}
