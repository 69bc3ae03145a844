/*
 * Builds a TMuenze from the coin data selected by the type TFuenfer.
 */
#include "uFuenfer.h"
#include "uMuenzarten.h"

TFuenfer::TFuenfer()
    : TMuenze(Muenzart<TFuenfer>())
{
}
