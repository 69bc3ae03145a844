// SPDX-License-Identifier: GPL-3.0-or-later
#include "uEingabe.h"
#include "uFrontplan.h"
#include "uMuenzarten.h"
#include <QKeyEvent>
#include <algorithm>
#include <array>

namespace {
const QString Klickwort = QStringLiteral("Klick");
const QString Tastenwort = QStringLiteral("Taste");
const QString Schliesswort = QStringLiteral("Schliessen");
const QString Aufwort = QStringLiteral("auf");

// The keys that move the focus over the front or click what has it.
struct TTaste
{
    Qt::Key Taste;
    Qt::KeyboardModifiers Umschalter;
    const char* Name;
};
constexpr std::array<TTaste, 9> Tasten {{
        {Qt::Key_Tab, Qt::NoModifier, "Tab"},
        {Qt::Key_Backtab, Qt::ShiftModifier, "Umschalt+Tab"},
        {Qt::Key_Space, Qt::NoModifier, "Leertaste"},
        {Qt::Key_Return, Qt::NoModifier, "Eingabetaste"},
        {Qt::Key_Enter, Qt::KeypadModifier, "Enter"},
        {Qt::Key_Left, Qt::NoModifier, "Pfeil links"},
        {Qt::Key_Right, Qt::NoModifier, "Pfeil rechts"},
        {Qt::Key_Up, Qt::NoModifier, "Pfeil hoch"},
        {Qt::Key_Down, Qt::NoModifier, "Pfeil runter"},
}};
} // namespace

QString TEingabe::Text() const
{
    switch (Art) {
    case TArt::Klick:
        return Klickwort + QLatin1Char(' ') + Ziel;
    case TArt::Taste:
        return Tastenwort + QLatin1Char(' ') + Ziel
                + (Auf.isEmpty() ? QString() : QLatin1Char(' ') + Aufwort + QLatin1Char(' ') + Auf);
    case TArt::Schliessen:
        break;
    }
    return Schliesswort;
}

std::optional<TEingabe> TEingabe::Lesen(const QString& Text)
{
    const QStringList woerter = Text.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (woerter.isEmpty())
        return std::nullopt;
    const QString wort = Vergleichsform(woerter.front());
    const QStringList rest = woerter.mid(1);
    if (wort == Vergleichsform(Schliesswort))
        return rest.isEmpty() ? std::optional(TEingabe {TArt::Schliessen, {}, {}}) : std::nullopt;
    if (rest.isEmpty())
        return std::nullopt;
    if (wort == Vergleichsform(Klickwort))
        return TEingabe {TArt::Klick, rest.join(QLatin1Char(' ')), {}};
    if (wort != Vergleichsform(Tastenwort))
        return std::nullopt;
    // No key's name holds the word, so its first place ends the key.
    const qsizetype auf = std::distance(rest.begin(),
            std::find_if(rest.begin(), rest.end(),
                    [](const QString& w) { return Vergleichsform(w) == Vergleichsform(Aufwort); }));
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
    const auto teil = [](const TFrontzeile& Zeile) {
        const QString name = Zeile.Item < 0
                ? Zeile.Sprechname
                : Frontzeile(Zeile.Eltern).Sprechname + QStringLiteral(": ") + Zeile.Sprechname;
        return TFrontteil {name, Zeile.Klickziel ? Zeile.Beschriftung : QString(), Zeile.Klickziel};
    };
    std::vector<TFrontteil> teile;
    for (const TMuenzart& art : Muenzarten)
        teile.push_back(teil(Frontzeile(QLatin1String(art.Knopf.Name))));
    for (const TFrontzeile& zeile : Frontplan())
        if (!zeile.Sprechname.isEmpty() && !zeile.Muenzart && zeile.Item < 0)
            teile.push_back(teil(zeile));
    for (const TFrontzeile& zeile : Frontplan())
        if (zeile.Item >= 0)
            teile.push_back(teil(zeile));
    return teile;
}
