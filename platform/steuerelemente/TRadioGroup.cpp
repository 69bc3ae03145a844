// SPDX-License-Identifier: GPL-3.0-or-later
#include "TRadioGroup.h"
#include "Klickregeln.h"
#include <QButtonGroup>
#include <QEvent>
#include <QFontMetrics>

// Keeps a column of radio items in a group box and tells the user's choice apart from the
// program's. A click runs nextCheckState, which emits the item's Waehlt and through it the
// group's, before the mark changes; the button group's idClicked then reaches Gewaehlt, which
// updates Index and emits Click. SetItemIndex sets Index and the marks directly, and setChecked
// raises no idClicked, so no Click follows.
void TRadioItem::keyPressEvent(QKeyEvent* Ereignis)
{
    if (!EingabeKlickt || !EingabeDruecken(*this, *Ereignis))
        QRadioButton::keyPressEvent(Ereignis);
}

void TRadioItem::keyReleaseEvent(QKeyEvent* Ereignis)
{
    if (!EingabeKlickt || !EingabeLoslassen(*this, *Ereignis))
        QRadioButton::keyReleaseEvent(Ereignis);
}

void TRadioItem::nextCheckState()
{
    emit Waehlt();
    QRadioButton::nextCheckState();
}

TRadioGroup::TRadioGroup(QWidget* Eltern)
    : QGroupBox(Eltern)
    , Gruppe(new QButtonGroup(this))
{
    connect(Gruppe, &QButtonGroup::idClicked, this, &TRadioGroup::Gewaehlt);
}

void TRadioGroup::SetItems(const QStringList& Texte)
{
    qDeleteAll(Knoepfe);
    Knoepfe.clear();
    for (const QString& text : Texte) {
        auto* knopf = new TRadioItem(text, this);
        connect(knopf, &TRadioItem::Waehlt, this,
                [this, index = int(Knoepfe.size())] { emit Waehlt(index); });
        // The id equals the item's place in Knoepfe because the push comes after; Gewaehlt takes
        // it as the new Index.
        Gruppe->addButton(knopf, int(Knoepfe.size()));
        Knoepfe.push_back(knopf);
    }
    setFocusProxy(Knoepfe.empty() ? nullptr : Knoepfe.front());
    Index = -1;
    Anordnen();
}

QRadioButton* TRadioGroup::Item(int Nummer) const
{
    return Nummer >= 0 && Nummer < int(Knoepfe.size()) ? Knoepfe[Nummer] : nullptr;
}

void TRadioGroup::SetEingabeKlickt(bool Ein)
{
    // The flag lives in the items, so those that a later SetItems makes start without it.
    for (QRadioButton* knopf : Knoepfe)
        static_cast<TRadioItem*>(knopf)->SetEingabeKlickt(Ein);
}

void TRadioGroup::SetItemIndex(int NeuerIndex)
{
    Index = Item(NeuerIndex) ? NeuerIndex : -1;
    // An exclusive group keeps one button checked; unchecking all needs it open for a moment.
    Gruppe->setExclusive(false);
    for (int i = 0; i < int(Knoepfe.size()); ++i)
        Knoepfe[i]->setChecked(i == Index);
    Gruppe->setExclusive(true);
}

void TRadioGroup::Gewaehlt(int NeuerIndex)
{
    // Clicking the item already chosen raises idClicked too, but the choice stays the same.
    if (NeuerIndex == Index)
        return;
    Index = NeuerIndex;
    emit Click();
}

void TRadioGroup::resizeEvent(QResizeEvent* Ereignis)
{
    QGroupBox::resizeEvent(Ereignis);
    Anordnen();
}

void TRadioGroup::changeEvent(QEvent* Ereignis)
{
    QGroupBox::changeEvent(Ereignis);
    if (Ereignis->type() == QEvent::FontChange)
        Anordnen();
}

// The items share the height below a caption line evenly, as the window system's own radio
// groups lay them out.
void TRadioGroup::Anordnen()
{
    if (Knoepfe.empty())
        return;
    const int zeile = QFontMetrics(font()).height();
    const int frei = height() - zeile - 5;
    const int anzahl = int(Knoepfe.size());
    const int hoehe = frei / anzahl;
    // Half of the rest goes above the first item. With a height of 107, a line of 15 and 4 items,
    // frei is 87, hoehe 21 and the rest 3, so the items start at 17, 38, 59 and 80.
    const int oben = zeile + 1 + (frei % anzahl) / 2;
    for (int i = 0; i < anzahl; ++i)
        Knoepfe[i]->setGeometry(8, oben + i * hoehe, width() - 10, hoehe);
}
