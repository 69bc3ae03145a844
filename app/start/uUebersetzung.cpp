// SPDX-License-Identifier: GPL-3.0-or-later
#include "uUebersetzung.h"
#include "uSprache.h"
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

std::unique_ptr<QTranslator> QtUebersetzungLaden()
{
    // Created before the language is looked up, so the caller gets an object, never null, even
    // when no file is found.
    auto uebersetzung = std::make_unique<QTranslator>();
    const std::optional<TSprache> sprache = GewaehlteSprache();
    const QLocale region = sprache ? QLocale(Sprachzeile(*sprache).Sprachregion) : QLocale();
    // Tries names such as qtbase_de for the locale; only a translator that loaded is installed.
    if (uebersetzung->load(region, QStringLiteral("qtbase"), QStringLiteral("_"),
                QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(uebersetzung.get());
    return uebersetzung;
}
