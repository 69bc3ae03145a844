// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "TObject.h"
#include <array>
#include <cstdint>
#include <memory>
#include <span>

// A list of object references with a fixed capacity and one cursor, through which every access
// goes. It shares what it holds and never creates or copies an element. Its storage lies inside
// the object: after construction nothing is allocated.
class TListe : public TObject
{
public:
    using TElement = std::shared_ptr<TObject>;
    static constexpr std::uint16_t Kapazitaet = 1000;

    TListe();

    virtual void Initialisieren();
    virtual void ZumAnfang();
    virtual void Weiter();
    virtual void Zurueck();
    virtual void ZumEnde();
    virtual TElement GetElement() const;
    virtual void SetElement(TElement Element);
    // A full list ignores the element.
    virtual void Anhaengen(TElement Element);
    // Removes the element under the cursor, or with the cursor at 0 the first one, whose
    // reference then stays at index 0; the cursor ends at 0.
    virtual void Entfernen();
    virtual void Leeren();
    virtual std::uint16_t GetAnzahl() const;
    virtual std::uint16_t GetPosition() const;
    virtual bool IstElementLeer() const;
    virtual bool IstAnfang() const;
    virtual bool IstEnde() const;
    virtual bool IstLeer() const;
    virtual bool IstVoll() const;

    // The list as it stands, read without moving its cursor: the places 0 to Anzahl, of which
    // place 0 holds a reference only after the cases that leave one there.
    struct TStand
    {
        std::uint16_t Anzahl;
        std::uint16_t Position;
        std::span<const TElement> Plaetze;
    };
    TStand Stand() const;

private:
    const TElement& Platz(std::int64_t Index) const;
    TElement& Platz(std::int64_t Index);

    // Elements occupy the indices 1 to Anzahl; index 0 stands for the place before the first,
    // and the last index stays empty so that a removal can always read one beyond the end.
    std::array<TElement, Kapazitaet + 2> Elemente;
    std::uint16_t Anzahl = 0;
    std::uint16_t Position = 0;
};
