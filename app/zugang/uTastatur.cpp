// SPDX-License-Identifier: GPL-3.0-or-later
#include "uTastatur.h"
#include "uFenster.h"
#include "uFrontplan.h"

namespace {
// The targets of a click take the focus only with the keyboard; the tariffs take it from their
// selector, whose Enter then clicks them as Space does.
void Umstellen(TFensterFrm& Fenster, bool Ein)
{
    QWidget* fokus = Fenster.focusWidget();
    for (const TFrontzeile& zeile : Frontplan()) {
        if (!zeile.Klickziel || zeile.Item >= 0)
            continue;
        QWidget& steuerelement = *Steuerelement(Fenster, zeile);
        steuerelement.setFocusPolicy(Ein ? Qt::StrongFocus : Qt::NoFocus);
        if (!Ein && &steuerelement == fokus)
            Fenster.setFocus();
    }
    Fenster.TarifwaehlerRGrp.SetEingabeKlickt(Ein);
    // The arrow keys move a cursor over the board's lines, which a screen reader reads.
    Fenster.BAnleitungMmo.setTextInteractionFlags(Ein
                    ? Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard
                    : Qt::TextSelectableByMouse);
}
} // namespace

void TastaturbedienungEinrichten(TFensterFrm& Fenster)
{
    QObject::connect(&Fenster, &TFensterFrm::TastaturbedienungGeaendert, &Fenster,
            [&Fenster](bool Ein) { Umstellen(Fenster, Ein); });
}
