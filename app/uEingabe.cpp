// SPDX-License-Identifier: GPL-3.0-or-later
#include "uEingabe.h"
#include <QKeyEvent>
#include <array>

namespace {
// Text writes these words and Lesen compares with them, so a changed word makes sessions written
// before unreadable.
const QString Klickwort = QStringLiteral("Klick");
const QString Tastenwort = QStringLiteral("Taste");
const QString Schliesswort = QStringLiteral("Schliessen");
const QString Aufwort = QStringLiteral(" auf ");

// The keys that move the focus over the front or click what has it.
struct TTaste
{
    Qt::Key Taste;
    Qt::KeyboardModifiers Umschalter;
    const char* Name;
};
// Both directions search this table, so each name and each pair of key and modifiers may occur
// only once. No name may contain " auf ", where Lesen splits.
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
        return Tastenwort + QLatin1Char(' ') + Ziel + (Auf.isEmpty() ? QString() : Aufwort + Auf);
    case TArt::Schliessen:
        break;
    }
    return Schliesswort;
}

std::optional<TEingabe> TEingabe::Lesen(const QString& Text)
{
    if (Text == Schliesswort)
        return TEingabe {TArt::Schliessen, {}, {}};
    // Only the first space separates, as names have spaces too: "Klick 50 Cent" gives "Klick" and
    // "50 Cent".
    const qsizetype luecke = Text.indexOf(QLatin1Char(' '));
    // Refuses a text without a space, with one at the start, or with nothing after it.
    if (luecke <= 0 || luecke + 1 == Text.size())
        return std::nullopt;
    const QString wort = Text.left(luecke);
    const QString ziel = Text.mid(luecke + 1);
    if (wort == Klickwort)
        return TEingabe {TArt::Klick, ziel, {}};
    if (wort != Tastenwort)
        return std::nullopt;
    // In "Leertaste auf 10 Cent" the word is found at 9 and is 5 long, so the control's name
    // starts at 14. The first match counts, so a control's name may contain " auf " itself.
    const qsizetype auf = ziel.indexOf(Aufwort);
    const QString taste = auf < 0 ? ziel : ziel.left(auf);
    const QString steuerelement = auf < 0 ? QString() : ziel.mid(auf + Aufwort.size());
    // An " auf " with no control after it is refused, not read as a key without a target.
    if (!TasteMitNamen(taste) || (auf >= 0 && steuerelement.isEmpty()))
        return std::nullopt;
    return TEingabe {TArt::Taste, taste, steuerelement};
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
