/*
 * Builds a TMuenze from the coin data selected by the type TFuenfziger.
 */
#include "uFuenfziger.h"
#include "uMuenzarten.h"

TFuenfziger::TFuenfziger()
    : TMuenze(Muenzart<TFuenfziger>())
{
}
