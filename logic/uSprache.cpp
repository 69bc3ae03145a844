// SPDX-License-Identifier: GPL-3.0-or-later
#include "uSprache.h"
#include "Plattformtext.h"
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <algorithm>
#include <map>
#include <memory>
#include <tuple>

namespace {
std::optional<TSprache> Gewaehlt;

// Each language's catalogue, loaded once and kept for the whole run; empty for German.
QTranslator& Katalog(TSprache Sprache)
{
    static std::map<TSprache, std::unique_ptr<QTranslator>> kataloge;
    std::unique_ptr<QTranslator>& katalog = kataloge[Sprache];
    if (!katalog) {
        katalog = std::make_unique<QTranslator>();
        if (const QStringView datei = Sprachzeile(Sprache).Katalog; !datei.isEmpty())
            std::ignore = katalog->load(datei.toString());
    }
    return *katalog;
}

// Qt's own texts (context menus, the buttons of a message box) in a language, or in the user's
// where none is chosen; loaded once, empty where Qt has none.
QTranslator& QtKatalog(std::optional<TSprache> Sprache)
{
    static std::map<std::optional<TSprache>, std::unique_ptr<QTranslator>> kataloge;
    std::unique_ptr<QTranslator>& katalog = kataloge[Sprache];
    if (!katalog) {
        katalog = std::make_unique<QTranslator>();
        const QLocale region = Sprache ? QLocale(Sprachzeile(*Sprache).Sprachregion) : QLocale();
        std::ignore = katalog->load(region, QStringLiteral("qtbase"), QStringLiteral("_"),
                QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    }
    return *katalog;
}

// Installs a catalogue that holds texts; Qt tells every widget of it.
void Einsetzen(QTranslator& Katalog)
{
    if (!Katalog.isEmpty())
        QCoreApplication::installTranslator(&Katalog);
}
} // namespace

const TSprachzeile& Sprachzeile(TSprache Sprache)
{
    return *std::ranges::find(Sprachen, Sprache, &TSprachzeile::Sprache);
}

std::optional<TSprache> SpracheMitKuerzel(const QString& Kuerzel)
{
    for (const TSprachzeile& zeile : Sprachen)
        if (Kuerzel.compare(zeile.Kuerzel, Qt::CaseInsensitive) == 0)
            return zeile.Sprache;
    return std::nullopt;
}

std::optional<TSprache> GewaehlteSprache()
{
    return Gewaehlt;
}

TSprache Sprache()
{
    return Gewaehlt.value_or(TSprache::Deutsch);
}

void SpracheWaehlen(TSprache NeueSprache)
{
    Gewaehlt = NeueSprache;
    PlattformkatalogSetzen(
            Sprachzeile(NeueSprache).Katalog.isEmpty() ? nullptr : &Katalog(NeueSprache));
    if (QCoreApplication::instance())
        KatalogeEinsetzen();
}

void KatalogeEinsetzen()
{
    // Each catalogue is installed at most once, so that removing it takes it away.
    QCoreApplication::removeTranslator(&QtKatalog(std::nullopt));
    for (const TSprachzeile& zeile : Sprachen) {
        QCoreApplication::removeTranslator(&Katalog(zeile.Sprache));
        QCoreApplication::removeTranslator(&QtKatalog(zeile.Sprache));
    }
    Einsetzen(Katalog(Sprache()));
    Einsetzen(QtKatalog(Gewaehlt));
}

QString UebersetzenIn(TSprache Sprache, const char* Kontext, const char* Text)
{
    const QString uebersetzt = Katalog(Sprache).translate(Kontext, Text);
    return uebersetzt.isEmpty() ? QString::fromUtf8(Text) : uebersetzt;
}

QString Uebersetzen(const char* Kontext, const char* Text)
{
    return UebersetzenIn(Sprache(), Kontext, Text);
}
