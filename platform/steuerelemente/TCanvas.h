// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "TColor.h"
#include <cstdint>

class TBitmap;
class TImage;

// How Draw combines a bitmap with the surface.
enum class TCopyMode : std::uint32_t {
    SRCCOPY = 0x00CC0020, // the bitmap's pixels, opaque
    WHITENESS = 0x00FF0062, // white over the bitmap's area, whatever it holds
};

struct TPen
{
    TColor Color = clBlack;
};

struct TBrush
{
    TColor Color = clWhite;
};

// The drawing surface of an image control. Every call changes the control's picture pixel for
// pixel and asks the control to repaint only the rectangle it changed.
class TCanvas
{
public:
    explicit TCanvas(TImage& NeuesBild);

    // A one-pixel border in the pen colour around an inside in the brush colour, over the
    // columns L to R - 1 and the rows T to B - 1.
    void Rectangle(int L, int T, int R, int B);
    // Covers the columns X to X + width - 1 and the rows Y to Y + height - 1.
    void Draw(int X, int Y, const TBitmap& Bitmap);

    TPen Pen;
    TBrush Brush;
    TCopyMode CopyMode = TCopyMode::SRCCOPY;

private:
    TImage& Bild;
};
