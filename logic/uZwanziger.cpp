#include "uZwanziger.h"

TZwanziger::TZwanziger()
    : TMuenze(20, 22.25, QStringLiteral(".\\Bilder\\20-cent.bmp"))
{
}
