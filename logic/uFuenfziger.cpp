#include "uFuenfziger.h"

TFuenfziger::TFuenfziger()
    : TMuenze(50, 24.25, QStringLiteral(".\\Bilder\\50-cent.bmp"))
{
}
