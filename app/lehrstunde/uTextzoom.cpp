// SPDX-License-Identifier: GPL-3.0-or-later
#include "uTextzoom.h"
#include "uZoom.h"
#include <QKeySequence>
#include <QShortcut>
#include <QWidget>
#include <algorithm>

TTextzoom::TTextzoom(QWidget& NeuerInhalt, QWidget& Fenster)
    : QObject(&Fenster)
    , Inhalt(NeuerInhalt)
{
    const struct
    {
        QKeySequence Folge;
        double Faktor;
    } tasten[] = {
            {QKeySequence(QKeySequence::ZoomIn), Stufe},
            {QKeySequence(Qt::CTRL | Qt::Key_Equal), Stufe},
            {QKeySequence(QKeySequence::ZoomOut), 1 / Stufe},
            {QKeySequence(Qt::CTRL | Qt::Key_0), 0},
    };
    for (const auto& [folge, faktor] : tasten) {
        auto* kurz = new QShortcut(folge, &Fenster);
        connect(kurz, &QShortcut::activated, this,
                [this, faktor = faktor] { SetFaktor(faktor ? Wert * faktor : 1.0); });
    }
}

void TTextzoom::SetFaktor(double Neu)
{
    Neu = std::clamp(Neu, KleinsterZoom, GroessterZoom);
    if (Neu == Wert)
        return;
    if (Schriften.empty()) {
        Schriften.emplace_back(&Inhalt, Inhalt.font());
        for (QWidget* teil : Inhalt.findChildren<QWidget*>())
            Schriften.emplace_back(teil, teil->font());
    }
    Wert = Neu;
    for (const auto& [teil, schrift] : Schriften) {
        if (!teil)
            continue;
        QFont groesser = schrift;
        if (schrift.pixelSize() > 0)
            groesser.setPixelSize(qRound(schrift.pixelSize() * Wert));
        else
            groesser.setPointSizeF(schrift.pointSizeF() * Wert);
        teil->setFont(groesser);
    }
    emit Geaendert();
}
