// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>
#include <cstdint>

class TFahrschein;
class TListe;

// The sale as those who watch the machine read it (the look inside, a screen reader's access,
// the tools and the tests): the amount still due, the two coin lists, the ticket and whether a
// tariff is chosen, none of which can be changed through it. The front holds it.
class TVerkaufsstand : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual std::int32_t Restbetrag() const = 0;
    // The coins accepted for the current sale, in the order of insertion.
    virtual const TListe& Eingabe() const = 0;
    // The coins for the output tray: the change of a sale, or the coins handed back.
    virtual const TListe& Ausgabe() const = 0;
    // The ticket of the current sale.
    virtual const TFahrschein& Fahrschein() const = 0;
    // True from a tariff choice until the front returns to its idle state.
    virtual bool TarifGewaehlt() const = 0;

signals:
    // A handler of the front has ended, after which any of it may stand otherwise.
    void Geaendert();
};
