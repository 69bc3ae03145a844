// SPDX-License-Identifier: GPL-3.0-or-later
#include "uUebersetzung.h"
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

std::unique_ptr<QTranslator> QtUebersetzungLaden()
{
    auto uebersetzung = std::make_unique<QTranslator>();
    if (uebersetzung->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(uebersetzung.get());
    return uebersetzung;
}
