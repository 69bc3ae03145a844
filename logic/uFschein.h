// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "TObject.h"
#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>

// The ticket that the machine sells: its name as printed on it and its price in cents.
class TFahrschein : public TObject
{
public:
    virtual QString GetBezeichnung() const;
    virtual std::uint16_t GetPreis() const;
    void SetDaten(const QString& NeueBezeichnung, std::uint16_t NeuerPreis);

private:
    std::uint16_t Preis = 0;
    QString Bezeichnung;
};

// One tariff: the name printed on its ticket, its price, the selector's caption with the price
// as the front shows it, and the name by which it is spoken.
struct TTarif
{
    QStringView Bezeichnung;
    std::uint16_t Preis;
    QStringView Beschriftung;
    QStringView Sprechname;
};

// The tariffs by the item index of the tariff selector.
inline constexpr std::array Tarife = {
        TTarif {u"Eine Fahrt", 20, u"Einfach         20  c.", u"Einfach"},
        TTarif {u"Hin u. Zurück", 50, u"Hin-Rück      50  c.", u"Hin und zurück"},
        TTarif {u"Tourist", 400, u"Tourist            4  €.", u"Tourist"},
};

// Gives the ticket the tariff's data; an index outside the table changes nothing.
void TarifUebernehmen(TFahrschein& Fahrschein, int Index);
