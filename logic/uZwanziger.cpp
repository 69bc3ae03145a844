/*
 * Hands the base class the coin table's row for this kind.
 */
#include "uZwanziger.h"
#include "uMuenzarten.h"

TZwanziger::TZwanziger()
    : TMuenze(Muenzart<TZwanziger>())
{
}
