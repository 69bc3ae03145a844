/*
 * Builds a TMuenze from data selected by type, apart from TFuenfziger's.
 */
#include "uFalscherFuffziger.h"
#include "uMuenzarten.h"

TFalscherFuffziger::TFalscherFuffziger()
    : TMuenze(Muenzart<TFalscherFuffziger>())
{
}
