// SPDX-License-Identifier: GPL-3.0-or-later
#include "uTastatur.h"
#include "Zugang.h"
#include "uFenster.h"
#include <vector>

namespace {
// The tab stops of keyboard operation, in the order of the front: the board and the display at
// the top, the tariffs, the slot and "C" below them, the tray and the ticket, the coin row.
std::vector<QWidget*> Reihenfolge(TFensterFrm& Fenster)
{
    std::vector<QWidget*> reihe {&Fenster.BAnleitungMmo, &Fenster.DisplayEdt};
    for (int i = 0; QWidget* item = Fenster.TarifwaehlerRGrp.Item(i); ++i)
        reihe.push_back(item);
    reihe.insert(reihe.end(),
            {&Fenster.MuenzEinwurfEdt, &Fenster.CancelSpBtn, &Fenster.AusgabeImg,
                    &Fenster.FscheinPnl});
    for (const TFensterFrm::TMuenzknopf& knopf : Fenster.Muenzknoepfe)
        reihe.push_back(&knopf.Knopf);
    return reihe;
}

// The controls that take the focus only with the keyboard.
std::vector<QWidget*> NurMitTastatur(TFensterFrm& Fenster)
{
    std::vector<QWidget*> steuerelemente {
            &Fenster.CancelSpBtn, &Fenster.AusgabeImg, &Fenster.FscheinPnl};
    for (const TFensterFrm::TMuenzknopf& knopf : Fenster.Muenzknoepfe)
        steuerelemente.push_back(&knopf.Knopf);
    return steuerelemente;
}
} // namespace

void TastaturbedienungEinrichten(TFensterFrm& Fenster)
{
    const bool ein = Fenster.Tastaturbedienung();
    QWidget* fokus = Fenster.focusWidget();
    for (QWidget* steuerelement : NurMitTastatur(Fenster)) {
        steuerelement->setFocusPolicy(ein ? Qt::StrongFocus : Qt::NoFocus);
        if (!ein && steuerelement == fokus)
            Fenster.setFocus();
    }
    Fenster.TarifwaehlerRGrp.SetEingabeKlickt(ein);
    // The arrow keys move a cursor over the board's lines, which a screen reader reads.
    Fenster.BAnleitungMmo.setTextInteractionFlags(ein
                    ? Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard
                    : Qt::TextSelectableByMouse);
}

bool TastaturfokusWeitergeben(TFensterFrm& Fenster, bool Vorwaerts)
{
    const std::vector<QWidget*> reihe = Reihenfolge(Fenster);
    const auto anzahl = std::ptrdiff_t(reihe.size());
    std::ptrdiff_t platz = Vorwaerts ? -1 : anzahl;
    for (std::ptrdiff_t i = 0; i < anzahl; ++i)
        if (reihe[std::size_t(i)] == Fenster.focusWidget())
            platz = i;
    for (std::ptrdiff_t schritt = 1; schritt <= anzahl; ++schritt) {
        const std::ptrdiff_t i
                = ((platz + (Vorwaerts ? schritt : -schritt)) % anzahl + anzahl) % anzahl;
        QWidget* steuerelement = reihe[std::size_t(i)];
        if (steuerelement != Fenster.focusWidget() && NimmtKlicksAn(*steuerelement)) {
            steuerelement->setFocus(Vorwaerts ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return false;
}
