// SPDX-License-Identifier: GPL-3.0-or-later
#include "Geprueft.h"

// The sums, differences and products come from builtins that report overflow, since plain signed
// overflow is undefined and cannot be tested afterwards.
std::int32_t Addieren(std::int32_t a, std::int32_t b)
{
    std::int32_t summe;
    if (__builtin_add_overflow(a, b, &summe))
        throw EIntOverflow();
    return summe;
}

std::int32_t Subtrahieren(std::int32_t a, std::int32_t b)
{
    std::int32_t differenz;
    if (__builtin_sub_overflow(a, b, &differenz))
        throw EIntOverflow();
    return differenz;
}

std::int32_t Multiplizieren(std::int32_t a, std::int32_t b)
{
    std::int32_t produkt;
    if (__builtin_mul_overflow(a, b, &produkt))
        throw EIntOverflow();
    return produkt;
}

std::int32_t Negieren(std::int32_t a)
{
    // Only -2147483648 throws: its negation, 2147483648, is one above the largest value.
    return Subtrahieren(0, a);
}
