// SPDX-License-Identifier: GPL-3.0-or-later
#include "uEingabe.h"
#include "uFrontplan.h"
#include "uMuenzarten.h"
#include <QKeyEvent>
#include <algorithm>
#include <array>

namespace {
// Each keyword in the form written first, then in the other languages that a session may use.
const QStringList Klickwort = {QStringLiteral("Klick"), QStringLiteral("Click")};
const QStringList Tastenwort = {QStringLiteral("Taste"), QStringLiteral("Key")};
const QStringList Schliesswort = {QStringLiteral("Schliessen"), QStringLiteral("Close")};
const QStringList Aufwort = {QStringLiteral("auf"), QStringLiteral("on")};

bool Ist(const QString& Wort, const QStringList& Formen)
{
    const QString form = Vergleichsform(Wort);
    return std::ranges::any_of(Formen,
            [&form](const QString& Schluessel) { return Vergleichsform(Schluessel) == form; });
}

// The keys that move the focus over the front or click what has it.
struct TTaste
{
    Qt::Key Taste;
    Qt::KeyboardModifiers Umschalter;
    const char* Name;
    // Its English name, which a session may write for it.
    const char* Englisch;
};
constexpr std::array<TTaste, 9> Tasten {{
        {Qt::Key_Tab, Qt::NoModifier, "Tab", "Tab"},
        {Qt::Key_Backtab, Qt::ShiftModifier, "Umschalt+Tab", "Shift+Tab"},
        {Qt::Key_Space, Qt::NoModifier, "Leertaste", "Space"},
        {Qt::Key_Return, Qt::NoModifier, "Eingabetaste", "Return"},
        {Qt::Key_Enter, Qt::KeypadModifier, "Enter", "Enter"},
        {Qt::Key_Left, Qt::NoModifier, "Pfeil links", "Left arrow"},
        {Qt::Key_Right, Qt::NoModifier, "Pfeil rechts", "Right arrow"},
        {Qt::Key_Up, Qt::NoModifier, "Pfeil hoch", "Up arrow"},
        {Qt::Key_Down, Qt::NoModifier, "Pfeil runter", "Down arrow"},
}};
} // namespace

QString TEingabe::Text() const
{
    switch (Art) {
    case TArt::Klick:
        return Klickwort.front() + QLatin1Char(' ') + Ziel;
    case TArt::Taste:
        return Tastenwort.front() + QLatin1Char(' ') + Ziel
                + (Auf.isEmpty() ? QString()
                                 : QLatin1Char(' ') + Aufwort.front() + QLatin1Char(' ') + Auf);
    case TArt::Schliessen:
        break;
    }
    return Schliesswort.front();
}

std::optional<TEingabe> TEingabe::Lesen(const QString& Text)
{
    const QStringList woerter = Text.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (woerter.isEmpty())
        return std::nullopt;
    const QString& wort = woerter.front();
    const QStringList rest = woerter.mid(1);
    if (Ist(wort, Schliesswort))
        return rest.isEmpty() ? std::optional(TEingabe {TArt::Schliessen, {}, {}}) : std::nullopt;
    if (rest.isEmpty())
        return std::nullopt;
    if (Ist(wort, Klickwort))
        return TEingabe {TArt::Klick, rest.join(QLatin1Char(' ')), {}};
    if (!Ist(wort, Tastenwort))
        return std::nullopt;
    // No key's name holds the word, so its first place ends the key.
    const qsizetype auf = std::distance(rest.begin(),
            std::find_if(
                    rest.begin(), rest.end(), [](const QString& w) { return Ist(w, Aufwort); }));
    if (auf == 0 || auf + 1 == rest.size())
        return std::nullopt;
    return TEingabe {TArt::Taste, rest.mid(0, auf).join(QLatin1Char(' ')),
            rest.mid(auf + 1).join(QLatin1Char(' '))};
}

QString Vergleichsform(const QString& Text)
{
    // Composed first, so that a "u" with a combining diaeresis is the "ü" it shows.
    const QString gefaltet
            = Text.normalized(QString::NormalizationForm_C).toCaseFolded().simplified();
    QString form;
    form.reserve(gefaltet.size());
    for (const QChar zeichen : gefaltet) {
        switch (zeichen.unicode()) {
        case u'ß':
            form += QStringLiteral("ss");
            break;
        case u'ä':
            form += QStringLiteral("ae");
            break;
        case u'ö':
            form += QStringLiteral("oe");
            break;
        case u'ü':
            form += QStringLiteral("ue");
            break;
        // The hyphen and every dash, and the minus sign, which a keyboard types for them.
        case u'-':
        case u'‐':
        case u'‑':
        case u'‒':
        case u'–':
        case u'—':
        case u'―':
        case u'−':
            form += u'–';
            break;
        default:
            form += zeichen;
        }
    }
    return form;
}

QStringList Tastennamen()
{
    QStringList namen;
    for (const TTaste& taste : Tasten)
        namen << QString::fromUtf8(taste.Name);
    return namen;
}

QStringList Tastenformen(const QString& Name)
{
    for (const TTaste& taste : Tasten)
        if (Name == QLatin1String(taste.Name))
            return {Name, QString::fromUtf8(taste.Englisch)};
    return {};
}

std::optional<QString> Tastenname(const QKeyEvent& Ereignis)
{
    // The keypad's Enter carries its own modifier; Shift+Tab comes as the back tab with Shift.
    for (const TTaste& taste : Tasten)
        if (Ereignis.key() == taste.Taste && Ereignis.modifiers() == taste.Umschalter)
            return QString::fromUtf8(taste.Name);
    return std::nullopt;
}

std::optional<QKeyCombination> TasteMitNamen(const QString& Name)
{
    for (const TTaste& taste : Tasten)
        if (Name == QLatin1String(taste.Name))
            return QKeyCombination(taste.Umschalter, taste.Taste);
    return std::nullopt;
}

std::vector<TFrontteil> Frontteile()
{
    // A tariff item is read with the selector it belongs to; a part is named by the caption it
    // shows where it takes a click.
    const auto teile = [](TSprache Sprache) {
        const auto teil = [Sprache](const TFrontzeile& Zeile) {
            const QString name = Zeile.Item < 0 ? Zeile.Sprechname
                                                : Frontzeile(Zeile.Eltern, Sprache).Sprechname
                            + QStringLiteral(": ") + Zeile.Sprechname;
            return TFrontteil {
                    name, Zeile.Klickziel ? Zeile.Beschriftung : QString(), Zeile.Klickziel};
        };
        std::vector<TFrontteil> liste;
        for (const TMuenzart& art : Muenzarten)
            liste.push_back(teil(Frontzeile(QLatin1String(art.Knopf.Name), Sprache)));
        for (const TFrontzeile& zeile : Frontplan(Sprache))
            if (!zeile.Sprechname.isEmpty() && !zeile.Muenzart && zeile.Item < 0)
                liste.push_back(teil(zeile));
        for (const TFrontzeile& zeile : Frontplan(Sprache))
            if (zeile.Item >= 0)
                liste.push_back(teil(zeile));
        return liste;
    };
    // A session is written in German; each language's plan lists the same parts in one order.
    std::vector<TFrontteil> deutsch = teile(TSprache::Deutsch);
    for (const TSprachzeile& sprache : Sprachen) {
        if (sprache.Sprache == TSprache::Deutsch)
            continue;
        const std::vector<TFrontteil> andere = teile(sprache.Sprache);
        for (std::size_t i = 0; i < deutsch.size(); ++i)
            for (const QString& form : {andere[i].Name, andere[i].Beschriftung})
                if (!form.isEmpty())
                    deutsch[i].Andere << form;
    }
    return deutsch;
}
