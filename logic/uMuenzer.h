// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "TObject.h"
#include "uSListe.h"
#include <array>
#include <cstdint>
#include <memory>

class TMuenze;
struct TMuenzart;

// The coin handler's steps as it tells them to the log, for those who stop at one.
extern const std::array<const char*, 7> Muenzerschritte;

// The pause after each coin that the tray lays out.
inline constexpr std::int32_t Auslegepause = 500;

// The coin handler: it checks coins by kind and diameter, accepts the good ones with a tone,
// sums them, holds the amount still due and pays the change in coins. Its presentation side
// lays coins out in the output tray, hands back the inserted coins and lets the counterfeit
// fall through the tray. All amounts are cents.
class TMuenzer : public TObject
{
public:
    // Creates one prototype coin of each good kind, loading its picture.
    TMuenzer();

    void Leeren();
    void SetRestbetrag(std::int32_t Betrag);
    std::int32_t GetRestbetrag() const;
    // True only for a coin of a good kind with exactly that kind's nominal diameter.
    bool Pruefen(const TMuenze& Muenze) const;
    // The tone sounds even when the full list then ignores the coin.
    void Annehmen(std::shared_ptr<TMuenze> Muenze);
    std::uint16_t Summe();
    std::int32_t Rueckgeld() const;
    // Fills Ausgabe with new coins worth the change, largest first; a rest below 5 cents is
    // not paid.
    void Wechseln();
    void EingabeLeeren();

    // Lays every coin of Ausgabe out side by side in the tray, each with a sound and a pause.
    void Auslegen();
    // Hands back every inserted coin: they join Ausgabe, which is laid out anew.
    void Abbrechen();
    // Two sounds, then the coin slides down to the left through the tray and vanishes.
    void Zurueckweisen(TMuenze& Muenze);
    // Erases the tray's coins and empties both lists.
    void AusgabeLeeren();

    // The coins accepted for the current sale, in the order of insertion.
    TListe Eingabe;
    // The coins for the output tray: the change of a sale, or the coins handed back.
    TListe Ausgabe;

private:
    // Counts every change of Ausgabe (emptied, rebuilt, extended, laid out), so that a lay-out
    // that a nested handler interrupted can tell that its list is no longer the one it walks.
    void AusgabeGeaendert();

    std::int32_t Restbetrag = 0;
    std::uint32_t Ausgabestand = 0;
};

// The prototype of a kind in which change is paid, from which Wechseln takes the kind of each
// coin it pays; the latest handler made it. None for the other kinds, and before any handler.
const std::shared_ptr<TMuenze>& Vorbild(const TMuenzart& Art);
