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

// One tariff: the name printed on its ticket, its price, the short name on the selector and the
// blanks between it and the price there, which line the prices up in the selector's font, and
// the name by which it is spoken.
struct TTarif
{
    QStringView Bezeichnung;
    std::uint16_t Preis;
    QStringView Kurzname;
    int Luecke;
    QStringView Sprechname;
};

// The tariffs by the item index of the tariff selector.
inline constexpr std::array Tarife = {
        TTarif {u"Eine Fahrt", 20, u"Einfach", 9, u"Einfach"},
        TTarif {u"Hin u. Zurück", 50, u"Hin-Rück", 6, u"Hin und zurück"},
        TTarif {u"Tourist", 400, u"Tourist", 12, u"Tourist"},
};

// The selector's caption of a tariff: its short name, its blanks and its price, in whole euros
// where it is a whole number of them and else in cents ("Einfach         20  c.").
QString Beschriftung(const TTarif& Tarif);

// Gives the ticket the tariff's data; an index outside the table changes nothing.
void TarifUebernehmen(TFahrschein& Fahrschein, int Index);
