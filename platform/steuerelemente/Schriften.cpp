// SPDX-License-Identifier: GPL-3.0-or-later
#include "Schriften.h"

// Registers a substitute family for two font names and builds fonts by pixel height, which the
// screen's dots per inch leave unchanged.
void SchriftenErsetzen()
{
    for (const char* name : {"MS Sans Serif", "Arial"})
        QFont::insertSubstitution(QString::fromLatin1(name), QStringLiteral("Liberation Sans"));
}

QFont Schrift(const QString& Name, int Pixelhoehe, bool Fett)
{
    QFont schrift(Name);
    schrift.setPixelSize(Pixelhoehe);
    schrift.setBold(Fett);
    return schrift;
}
