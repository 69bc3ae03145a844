// SPDX-License-Identifier: GPL-3.0-or-later
#include "Bussignale.h"

// Passes its arguments to the base without a parent, so the creator owns it.
TBussignale::TBussignale(const QString& Dienst, const QString& Pfad, const char* Schnittstelle,
        const QDBusConnection& Verbindung)
    : QDBusAbstractInterface(Dienst, Pfad, Schnittstelle, Verbindung, nullptr)
{
}
