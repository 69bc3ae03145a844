// SPDX-License-Identifier: GPL-3.0-or-later
#include "uSprache.h"
#include <QCoreApplication>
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
    if (QCoreApplication::instance())
        for (const TSprachzeile& zeile : Sprachen)
            if (zeile.Sprache != NeueSprache)
                QCoreApplication::removeTranslator(&Katalog(zeile.Sprache));
    Gewaehlt = NeueSprache;
    // Qt tells every widget of a catalogue installed or removed; German, the source, has none.
    if (QCoreApplication::instance() && !Sprachzeile(NeueSprache).Katalog.isEmpty())
        QCoreApplication::installTranslator(&Katalog(NeueSprache));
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
