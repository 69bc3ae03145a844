#include "uEinEuro.h"

TEinEuro::TEinEuro()
    : TMuenze(100, 23.25, QStringLiteral(".\\Bilder\\1-eu.bmp"))
{
}
