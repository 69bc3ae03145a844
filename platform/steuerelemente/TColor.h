// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QColor>
#include <cstdint>

// A colour value $00BBGGRR, or one of the user's system colours, which are resolved only when
// something is painted with them.
enum class TColor : std::uint32_t {};

constexpr TColor clBlack = TColor(0x000000);
constexpr TColor clWhite = TColor(0xFFFFFF);
constexpr TColor clRed = TColor(0x0000FF);
constexpr TColor clLime = TColor(0x00FF00);
constexpr TColor clYellow = TColor(0x00FFFF);
constexpr TColor clNavy = TColor(0x800000);
constexpr TColor clMedGray = TColor(0xA4A0A0);
constexpr TColor clCream = TColor(0xF0FBFF);
// System colours carry the high bit, as the window system's own do.
constexpr TColor clBackground = TColor(0x80000001);
constexpr TColor clBtnFace = TColor(0x8000000F);

// The colour as the screen shows it: clBtnFace is the palette's button colour, clBackground
// the classic desktop colour, since Qt knows no desktop colour.
QColor AlsQColor(TColor Farbe);
