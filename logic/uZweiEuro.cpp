/*
 * Relies on the coin table having a row whose is-a test is IstEin<TZweiEuro>.
 */
#include "uZweiEuro.h"
#include "uMuenzarten.h"

TZweiEuro::TZweiEuro()
    : TMuenze(Muenzart<TZweiEuro>())
{
}
