// SPDX-License-Identifier: GPL-3.0-or-later
#include "uTastatur.h"
#include "TMemo.h"
#include "TRadioGroup.h"
#include "Zugang.h"
#include <QWidget>

namespace {
// The tab stops of keyboard operation, in the order of the front: the board and the display at
// the top, the tariffs, the slot and "C" below them, the tray and the ticket, the coin row.
std::vector<QWidget*> Reihenfolge(const TTastaturfront& Front)
{
    std::vector<QWidget*> reihe {&Front.Anleitung, &Front.Anzeige};
    for (int i = 0; QWidget* item = Front.Tarifwaehler.Item(i); ++i)
        reihe.push_back(item);
    reihe.insert(
            reihe.end(), {&Front.Einwurf, &Front.Abbrechen, &Front.Ausgabe, &Front.Fahrschein});
    reihe.insert(reihe.end(), Front.Muenzknoepfe.begin(), Front.Muenzknoepfe.end());
    return reihe;
}

// The controls that take the focus only with the keyboard.
std::vector<QWidget*> NurMitTastatur(const TTastaturfront& Front)
{
    std::vector<QWidget*> steuerelemente {&Front.Abbrechen, &Front.Ausgabe, &Front.Fahrschein};
    steuerelemente.insert(
            steuerelemente.end(), Front.Muenzknoepfe.begin(), Front.Muenzknoepfe.end());
    return steuerelemente;
}
} // namespace

void TastaturbedienungEinrichten(const TTastaturfront& Front, bool Ein)
{
    QWidget* fokus = Front.Fenster.focusWidget();
    for (QWidget* steuerelement : NurMitTastatur(Front)) {
        steuerelement->setFocusPolicy(Ein ? Qt::StrongFocus : Qt::NoFocus);
        if (!Ein && steuerelement == fokus)
            Front.Fenster.setFocus();
    }
    Front.Tarifwaehler.SetEingabeKlickt(Ein);
    // The arrow keys move a cursor over the board's lines, which a screen reader reads.
    Front.Anleitung.setTextInteractionFlags(Ein
                    ? Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard
                    : Qt::TextSelectableByMouse);
}

bool TastaturfokusWeitergeben(const TTastaturfront& Front, bool Vorwaerts)
{
    const std::vector<QWidget*> reihe = Reihenfolge(Front);
    const auto anzahl = std::ptrdiff_t(reihe.size());
    std::ptrdiff_t platz = Vorwaerts ? -1 : anzahl;
    for (std::ptrdiff_t i = 0; i < anzahl; ++i)
        if (reihe[std::size_t(i)] == Front.Fenster.focusWidget())
            platz = i;
    for (std::ptrdiff_t schritt = 1; schritt <= anzahl; ++schritt) {
        const std::ptrdiff_t i
                = ((platz + (Vorwaerts ? schritt : -schritt)) % anzahl + anzahl) % anzahl;
        QWidget* steuerelement = reihe[std::size_t(i)];
        if (steuerelement != Front.Fenster.focusWidget() && NimmtKlicksAn(*steuerelement)) {
            steuerelement->setFocus(Vorwaerts ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return false;
}
