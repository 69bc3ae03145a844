// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Exception.h"
#include <cstdint>
#include <utility>

// Arithmetic in 32 bits that raises EIntOverflow instead of wrapping.
std::int32_t Addieren(std::int32_t a, std::int32_t b);
std::int32_t Subtrahieren(std::int32_t a, std::int32_t b);
std::int32_t Multiplizieren(std::int32_t a, std::int32_t b);
std::int32_t Negieren(std::int32_t a);

// A store into a narrower field: a value outside the field's range raises ERangeError.
template<typename Feld>
Feld Bereichsgeprueft(std::int64_t wert)
{
    static_assert(
            std::is_same_v<Feld,
                    std::uint8_t> || std::is_same_v<Feld, std::uint16_t> || std::is_same_v<Feld, std::int32_t>);
    if (!std::in_range<Feld>(wert))
        throw ERangeError();
    return static_cast<Feld>(wert);
}
