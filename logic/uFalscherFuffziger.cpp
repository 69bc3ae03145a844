#include "uFalscherFuffziger.h"

TFalscherFuffziger::TFalscherFuffziger()
    : TMuenze(50, 24.0, QStringLiteral(".\\Bilder\\50-cent-falsch.bmp"))
{
}
