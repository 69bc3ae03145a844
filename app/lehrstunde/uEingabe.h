// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QKeyCombination>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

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
    // The input that a text names, with its key and control as written, blanks between words
    // made one; its keywords count in any form that Vergleichsform takes for theirs ("klick",
    // "Schließen", "AUF"). Nothing where the text names no input of this kind.
    static std::optional<TEingabe> Lesen(const QString& Text);

    friend bool operator==(const TEingabe&, const TEingabe&) = default;
};

// A part of the front as a session names it: by the name a screen reader says, which a session
// writes, or by the caption that the front shows on it, empty where it shows none.
struct TFrontteil
{
    QString Name;
    QString Beschriftung;
    // The part has a click of its own, which a session of the second version clicks.
    bool Klick = false;
    // Its names and captions in the other languages, which a session may write for it.
    QStringList Andere {};
};

// Every part of the front that has a name, made from the front's plan without a window: what a
// session may name, by its German name, with its forms in the other languages. The coins come
// first, by their table, the tariffs last.
std::vector<TFrontteil> Frontteile();

// The form in which a session's names and keywords are compared, so that a teacher need not
// match them letter for letter: case, "ß" and "ss", "ä" and "ae", a hyphen and a dash, and
// blanks between words, one or many, make no difference.
QString Vergleichsform(const QString& Text);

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
// Every name that Tastenname gives, in the order of the keys.
QStringList Tastennamen();
// The forms that a session may write for a key of that name: the name itself first, then its
// name in the other languages.
QStringList Tastenformen(const QString& Name);
// The key and modifiers that a name of Tastenname stands for, or nothing for an unknown name.
std::optional<QKeyCombination> TasteMitNamen(const QString& Name);
