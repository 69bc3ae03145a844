// SPDX-License-Identifier: GPL-3.0-or-later
#include "uTastatur.h"
#include "TRadioGroup.h"
#include "Zugang.h"
#include <QPlainTextEdit>

// Switches keyboard operation of the front on or off and passes the focus along its controls.
// Neither function keeps state of its own: the first sets focus policies, the second asks the
// window on each call who has the focus and looks it up in Reihenfolge. That search goes round the
// ends of the row and passes over controls that take no clicks at the moment.
void TastaturbedienungEinrichten(const TTastaturfront& Front, bool Ein)
{
    QWidget* fokus = Front.Fenster.focusWidget();
    for (QWidget* steuerelement : Front.NurMitTastatur) {
        steuerelement->setFocusPolicy(Ein ? Qt::StrongFocus : Qt::NoFocus);
        // Qt leaves the focus with a control whose policy becomes NoFocus, so the window has to
        // take it over.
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
    const std::vector<QWidget*>& reihe = Front.Reihenfolge;
    QWidget* fokus = Front.Fenster.focusWidget();
    const auto anzahl = std::ptrdiff_t(reihe.size());
    // A focus outside the row starts just beyond its end, so the first step lands on 0 going
    // forward and on anzahl - 1 going backward.
    std::ptrdiff_t platz = Vorwaerts ? -1 : anzahl;
    for (std::ptrdiff_t i = 0; i < anzahl; ++i)
        if (reihe[std::size_t(i)] == fokus)
            platz = i;
    for (std::ptrdiff_t schritt = 1; schritt <= anzahl; ++schritt) {
        // The added anzahl makes a negative remainder positive: of 5 controls, one step back from
        // 0 gives -1 % 5 = -1, then 4, the last one.
        const std::ptrdiff_t i
                = ((platz + (Vorwaerts ? schritt : -schritt)) % anzahl + anzahl) % anzahl;
        QWidget* steuerelement = reihe[std::size_t(i)];
        if (steuerelement != fokus && NimmtKlicksAn(*steuerelement)) {
            steuerelement->setFocus(Vorwaerts ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return false;
}
