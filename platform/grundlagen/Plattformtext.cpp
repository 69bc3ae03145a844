// SPDX-License-Identifier: GPL-3.0-or-later
#include "Plattformtext.h"
#include <QTranslator>
#include <atomic>

namespace {
// The sound module's loading reads it in a thread of its own while a switch may set it.
std::atomic<const QTranslator*> Katalog = nullptr;
} // namespace

QString Plattformtext(const char* Kontext, const char* Text)
{
    if (const QTranslator* katalog = Katalog.load())
        if (QString uebersetzt = katalog->translate(Kontext, Text); !uebersetzt.isEmpty())
            return uebersetzt;
    return QString::fromUtf8(Text);
}

void PlattformkatalogSetzen(const QTranslator* NeuerKatalog)
{
    Katalog.store(NeuerKatalog);
}
