/*
 * Builds a TMuenze from the coin data selected by the type TEinEuro.
 */
#include "uEinEuro.h"
#include "uMuenzarten.h"

TEinEuro::TEinEuro()
    : TMuenze(Muenzart<TEinEuro>())
{
}
