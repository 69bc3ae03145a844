/*
 * Builds the coin from the table row that its own is-a test finds.
 */
#include "uZehner.h"
#include "uMuenzarten.h"

TZehner::TZehner()
    : TMuenze(Muenzart<TZehner>())
{
}
