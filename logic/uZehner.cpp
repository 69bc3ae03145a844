#include "uZehner.h"

TZehner::TZehner()
    : TMuenze(10, 19.75, QStringLiteral(".\\Bilder\\10-cent.bmp"))
{
}
