// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QLocale>
#include <QString>
#include <QStringView>
#include <array>
#include <optional>

// The languages of the machine's own texts. German is the source of every text, so that the
// machine reads exactly as built when no other is chosen.
enum class TSprache { Deutsch, Englisch };

// One language: the name the command line takes, the name it calls itself by, the catalogue
// of its texts (none for German, the source), the region whose money format it follows, and
// the file of the maintenance notice in the run-time data.
struct TSprachzeile
{
    TSprache Sprache;
    QStringView Kuerzel;
    QStringView Eigenname;
    QStringView Katalog;
    QLocale::Language Sprachregion;
    QLocale::Territory Gebiet;
    QStringView Wartungstext;
};

// English money follows Ireland, which writes the euro as English does: "€0.20".
inline constexpr std::array Sprachen = {
        TSprachzeile {TSprache::Deutsch, u"de", u"Deutsch", u"", QLocale::German, QLocale::Germany,
                u"wartung.txt"},
        TSprachzeile {TSprache::Englisch, u"en", u"English", u":/uebersetzungen/quendrix_en.qm",
                QLocale::English, QLocale::Ireland, u"wartung-en.txt"},
};

const TSprachzeile& Sprachzeile(TSprache Sprache);
// The language of a command-line name ("en", "de"), or nothing for an unknown one.
std::optional<TSprache> SpracheMitKuerzel(const QString& Kuerzel);

// The language chosen by the user, nothing where none was chosen.
std::optional<TSprache> GewaehlteSprache();
// The language the machine speaks now: the chosen one, else German.
TSprache Sprache();
// Chooses the language of every text from now on, the platform's messages included. Where the
// application runs, its catalogues and Qt's own are installed in it instead of the ones before,
// which tells every widget to translate itself.
void SpracheWaehlen(TSprache Sprache);
// Installs in the application the catalogues of the language chosen, or Qt's own for the user's
// language where none is chosen: once the application exists, and at every choice after.
void KatalogeEinsetzen();

// Text of the context Kontext in the language, German where the catalogue has none for it. It
// needs no application, so that the command line's texts are translated too.
QString UebersetzenIn(TSprache Sprache, const char* Kontext, const char* Text);
// The same in the language spoken now; the catalogue's tools read its calls as Qt's translate.
QString Uebersetzen(const char* Kontext, const char* Text);
