#include "uFuenfer.h"

TFuenfer::TFuenfer()
    : TMuenze(5, 21.25, QStringLiteral(".\\Bilder\\5-cent.bmp"))
{
}
