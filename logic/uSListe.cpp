// SPDX-License-Identifier: GPL-3.0-or-later
#include "uSListe.h"
#include "Geprueft.h"
#include <utility>

// Keeps shared references in a fixed array and reaches them through one cursor. Reads and writes
// go through Platz, which checks the index, while Anzahl marks the last occupied place. Appending
// moves the cursor to the new element, and removing or resetting puts it back to 0, so a walk
// starts with ZumAnfang.
TListe::TListe()
{
    Initialisieren();
}

const TListe::TElement& TListe::Platz(std::int64_t Index) const
{
    // Indices 0 to 1001 pass: place 0, the 1000 elements and the spare place after them.
    if (Index < 0 || Index >= std::int64_t(Elemente.size()))
        throw ERangeError();
    return Elemente[std::size_t(Index)];
}

TListe::TElement& TListe::Platz(std::int64_t Index)
{
    return const_cast<TElement&>(std::as_const(*this).Platz(Index));
}

void TListe::Initialisieren()
{
    Elemente.fill(nullptr);
    Anzahl = 0;
    Position = 0;
}

void TListe::ZumAnfang()
{
    if (!IstLeer())
        Position = 1;
}

void TListe::Weiter()
{
    if (!IstLeer() && !IstEnde())
        Position = Bereichsgeprueft<std::uint16_t>(Position + 1);
}

void TListe::Zurueck()
{
    if (!IstLeer() && !IstAnfang())
        Position = Bereichsgeprueft<std::uint16_t>(Position - 1);
}

void TListe::ZumEnde()
{
    if (!IstLeer())
        Position = Anzahl;
}

TListe::TElement TListe::GetElement() const
{
    return Platz(Position);
}

void TListe::SetElement(TElement Element)
{
    Platz(Position) = std::move(Element);
}

void TListe::Anhaengen(TElement Element)
{
    if (IstVoll())
        return;
    // The cursor moves first, because SetElement writes where it stands; Anzahl follows once the
    // element is in place.
    Position = Bereichsgeprueft<std::uint16_t>(Anzahl + 1);
    SetElement(std::move(Element));
    Anzahl = Bereichsgeprueft<std::uint16_t>(Anzahl + 1);
}

void TListe::Entfernen()
{
    if (IstLeer())
        return;
    // Closes the gap by moving each later element down one. With A, B, C and the cursor at 2, C
    // moves to place 2 and the empty place 4 is copied into place 3. In a full list the last read
    // is at index 1001.
    for (std::int64_t i = Position; i <= Anzahl; ++i)
        Platz(i) = Platz(i + 1);
    Platz(Anzahl) = nullptr;
    Anzahl = Bereichsgeprueft<std::uint16_t>(Anzahl - 1);
    Position = 0;
}

void TListe::Leeren()
{
    if (!IstLeer())
        Initialisieren();
}

std::uint16_t TListe::GetAnzahl() const
{
    return Anzahl;
}

std::uint16_t TListe::GetPosition() const
{
    return Position;
}

bool TListe::IstElementLeer() const
{
    return Platz(Position) == nullptr;
}

bool TListe::IstAnfang() const
{
    return Position == 1;
}

bool TListe::IstEnde() const
{
    return Position == Anzahl;
}

bool TListe::IstLeer() const
{
    return Anzahl == 0;
}

bool TListe::IstVoll() const
{
    return Anzahl == Kapazitaet;
}

TListe::TStand TListe::Stand() const
{
    // One more than Anzahl because place 0 is included, so even an empty list yields one place.
    return {Anzahl, Position, std::span<const TElement>(Elemente).first(Anzahl + 1u)};
}
