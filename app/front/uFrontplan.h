// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "TColor.h"
#include "uSprache.h"
#include <QRect>
#include <QString>
#include <QStringView>
#include <optional>
#include <vector>

class QWidget;
struct TMuenzart;

// What the display says while the machine waits for a tariff, and once it is out of service, in
// German; Fronttext gives them in the language.
inline constexpr char Aufforderungsanzeige[] = QT_TRANSLATE_NOOP("Front", " Bitte Tarif wählen ");
inline constexpr char AusserBetriebAnzeige[] = QT_TRANSLATE_NOOP("Front", " Ausser Betrieb ");

// A text of the front in the language.
QString Fronttext(const char* Text, TSprache Sprache = ::Sprache());

// The kinds of control of the front, named as the original window library names them.
enum class TKlasse {
    Form,
    Image,
    SpeedButton,
    Splitter,
    Panel,
    Label,
    Edit,
    RadioGroup,
    RadioItem,
    Memo
};

// A font of the layout: its family, its character height in pixels and its weight.
struct TPlanschrift
{
    QString Familie {};
    int Pixelhoehe = 0;
    bool Fett = false;
};

// One control of the front, the window itself included.
struct TFrontzeile
{
    // The object name; a tariff item has none, as its selector makes it.
    QString Name {};
    TKlasse Klasse = TKlasse::Form;
    // The parent's object name, empty for the window.
    QString Eltern {};
    // Its place, counted from the parent's client area; the selector places its items itself.
    QRect Ort {};
    // Its font and colours, where it has its own.
    std::optional<TPlanschrift> Schrift {};
    std::optional<TColor> Schriftfarbe {};
    std::optional<TColor> Grundfarbe {};
    // The text it shows, where it shows one: a caption, the window's title, the board's lines.
    QString Beschriftung {};
    // What a screen reader says for it, and what it says about it.
    QString Sprechname {};
    QString Beschreibung {};
    // Its rank among the tab stops of keyboard operation, and its place in the tab order without
    // it; the controls of a row of one kind (the tariffs, the coins) count on from the kind's.
    std::optional<int> Tastaturrang {};
    std::optional<int> Tabfolge {};
    // It has a click of its own, which a session may click. It takes the focus only under
    // keyboard operation, except for a tariff item, to which its selector hands the focus.
    bool Klickziel = false;
    // The kind of coin that its button inserts.
    const TMuenzart* Muenzart = nullptr;
    // Its place among the items of its selector, for a tariff item.
    int Item = -1;
};

// Every control of the front in the layout's order of creation, in which they overlap and a
// screen reader lists them, the window first: made from the tables of coin kinds and tariffs,
// without a window, with the texts of the language. Each language's plan lives for the whole run.
const std::vector<TFrontzeile>& Frontplan(TSprache Sprache = ::Sprache());

// The row of the control of that object name; throws where there is none.
const TFrontzeile& Frontzeile(const QString& Name, TSprache Sprache = ::Sprache());

// The control of a row in the front's window, or null where the window has none (yet).
QWidget* Steuerelement(QWidget& Fenster, const TFrontzeile& Zeile);

// The controls that have a rank of that column, by their rank.
std::vector<QWidget*> Rangfolge(QWidget& Fenster, std::optional<int> TFrontzeile::*Rang);
