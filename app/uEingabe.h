// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QKeyCombination>
#include <QString>
#include <cstdint>
#include <optional>

class QKeyEvent;

// One input of the user to the front, as a session names it: a click on a control by the name a
// screen reader gives it, a key of keyboard operation by its German name, or a close request.
struct TEingabe
{
    enum class TArt { Klick, Taste, Schliessen };
    TArt Art = TArt::Schliessen;
    // The control's or the key's name; empty for a close request.
    QString Ziel;
    // The control that a key acts on, which takes the focus first; empty for whatever has it.
    QString Auf;

    // "Klick 50 Cent", "Taste Tab", "Taste Leertaste auf 10 Cent", "Schliessen": as the view
    // lists it and a session writes it.
    QString Text() const;
    // The input that Text wrote, or nothing where the text names no input of this kind.
    static std::optional<TEingabe> Lesen(const QString& Text);

    friend bool operator==(const TEingabe&, const TEingabe&) = default;
};

// An input at its unit on the machine's clock.
struct TSitzungsschritt
{
    std::int64_t Einheit = 0;
    TEingabe Eingabe;

    friend bool operator==(const TSitzungsschritt&, const TSitzungsschritt&) = default;
};

// The German name of a key that acts on the front in keyboard operation, or nothing for any
// other key.
std::optional<QString> Tastenname(const QKeyEvent& Ereignis);
// The key and modifiers that a name of Tastenname stands for, or nothing for an unknown name.
std::optional<QKeyCombination> TasteMitNamen(const QString& Name);
