#include "uZweiEuro.h"

TZweiEuro::TZweiEuro()
    : TMuenze(200, 25.75, QStringLiteral(".\\Bilder\\2-eu.bmp"))
{
}
