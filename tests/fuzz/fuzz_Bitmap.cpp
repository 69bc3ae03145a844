// SPDX-License-Identifier: GPL-3.0-or-later
#include "Exception.h"
#include "TBitmap.h"
#include <cstddef>
#include <cstdint>

// Any bytes as the content of a coin picture: the loader either refuses them with its report
// or holds a picture of the size it reports, within its limit.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Daten, std::size_t Groesse)
{
    TBitmap bitmap;
    try {
        bitmap.LoadFromData(
                QByteArray::fromRawData(reinterpret_cast<const char*>(Daten), qsizetype(Groesse)),
                QStringLiteral("Bilder/fuzz.bmp"));
    } catch (const EInvalidGraphic& fehler) {
        if (!fehler.Message().contains(QStringLiteral("Bilder/fuzz.bmp")))
            __builtin_trap();
        return 0;
    }
    const QImage& bild = bitmap.Image();
    if (bitmap.Width() != bild.width() || bitmap.Height() != bild.height()
            || bild.width() > TBitmap::GroessteSeite || bild.height() > TBitmap::GroessteSeite)
        __builtin_trap();
    return 0;
}
