// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "TObject.h"
#include "uSprache.h"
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
// the name by which it is spoken. The texts are German, UTF-8, and translated where they are
// shown (Tariftext); the ticket keeps the German name.
struct TTarif
{
    const char* Bezeichnung;
    std::uint16_t Preis;
    const char* Kurzname;
    int Luecke;
    const char* Sprechname;
};

// The tariffs by the item index of the tariff selector.
inline constexpr std::array Tarife = {
        TTarif {QT_TRANSLATE_NOOP("Tarif", "Eine Fahrt"), 20, QT_TRANSLATE_NOOP("Tarif", "Einfach"),
                9, QT_TRANSLATE_NOOP("Tarif", "Einfach")},
        TTarif {QT_TRANSLATE_NOOP("Tarif", "Hin u. Zurück"), 50,
                QT_TRANSLATE_NOOP("Tarif", "Hin-Rück"), 6,
                QT_TRANSLATE_NOOP("Tarif", "Hin und zurück")},
        TTarif {QT_TRANSLATE_NOOP("Tarif", "Tourist"), 400, QT_TRANSLATE_NOOP("Tarif", "Tourist"),
                12, QT_TRANSLATE_NOOP("Tarif", "Tourist")},
};

// A text of the tariff table, or a ticket's name, in the language.
QString Tariftext(const QString& Text, TSprache Sprache = ::Sprache());

// The selector's caption of a tariff: its short name, its blanks and its price, in whole euros
// where it is a whole number of them and else in cents ("Einfach         20  c."). A short name
// of another length than the German one takes as many blanks more or fewer.
QString Beschriftung(const TTarif& Tarif, TSprache Sprache = ::Sprache());
// The price of a caption alone ("20  c.").
QString Preisbeschriftung(const TTarif& Tarif);

// Gives the ticket the tariff's data; an index outside the table changes nothing.
void TarifUebernehmen(TFahrschein& Fahrschein, int Index);
