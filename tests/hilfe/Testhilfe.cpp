// SPDX-License-Identifier: GPL-3.0-or-later
#include "Testhilfe.h"
#include "uZeit.h"
#include <QDir>

TOhneVerzoegerung::TOhneVerzoegerung()
    : Vorher(Zeit.GetPause())
{
    Zeit.SetPause([this](std::int32_t n) {
        Wartezeiten.push_back(n);
        TApplication::ProcessMessages();
        if (BeimWarten)
            BeimWarten(n);
    });
}

TOhneVerzoegerung::~TOhneVerzoegerung()
{
    Zeit.SetPause(Vorher);
}

TFehlerprotokoll::TFehlerprotokoll()
    : Vorher(Application->GetFehlerbericht())
{
    Application->SetFehlerbericht([this](const QString& Meldung) { Meldungen.append(Meldung); });
}

TFehlerprotokoll::~TFehlerprotokoll()
{
    Application->SetFehlerbericht(Vorher);
}

TArbeitsverzeichnis::TArbeitsverzeichnis(const QString& Pfad)
    : Vorher(QDir::currentPath())
{
    QDir::setCurrent(Pfad);
}

TArbeitsverzeichnis::~TArbeitsverzeichnis()
{
    QDir::setCurrent(Vorher);
}
