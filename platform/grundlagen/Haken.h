// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <iterator>
#include <list>
#include <utility>

// A hook on a program-wide object: a base value and the values set over it, each for as long as
// the guard that set it lives. The latest value whose guard lives is in force. A guard takes away
// only its own value, wherever it lies, so that guards may end in any order and none leaves a
// value behind whose setter has gone.
template<typename T>
class THaken
{
public:
    class TWache
    {
    public:
        TWache(TWache&& Andere) noexcept
            : Haken(std::exchange(Andere.Haken, nullptr))
            , Eintrag(std::exchange(Andere.Eintrag, {}))
        {
        }
        // Ends this guard's own value and takes over the other's.
        TWache& operator=(TWache&& Andere) noexcept
        {
            if (this != &Andere) {
                Beenden();
                Haken = std::exchange(Andere.Haken, nullptr);
                Eintrag = std::exchange(Andere.Eintrag, {});
            }
            return *this;
        }
        ~TWache() { Beenden(); }
        TWache(const TWache&) = delete;
        TWache& operator=(const TWache&) = delete;

    private:
        friend THaken;
        using TEintrag = typename std::list<T>::iterator;

        TWache(THaken& NeuerHaken, TEintrag NeuerEintrag)
            : Haken(&NeuerHaken)
            , Eintrag(NeuerEintrag)
        {
        }
        void Beenden() noexcept
        {
            if (Haken)
                Haken->Eintraege.erase(Eintrag);
            Haken = nullptr;
        }

        // Owns nothing: a hook lives on a program-wide object, which outlives every guard set on
        // it. Null once the guard has been moved from.
        THaken* Haken = nullptr;
        TEintrag Eintrag {};
    };

    explicit THaken(T NeuerGrundwert = T())
        : Grundwert(std::move(NeuerGrundwert))
    {
    }
    THaken(const THaken&) = delete;
    THaken& operator=(const THaken&) = delete;

    [[nodiscard]] TWache Setzen(T NeuerWert)
    {
        Eintraege.push_back(std::move(NeuerWert));
        return TWache(*this, std::prev(Eintraege.end()));
    }
    const T& Wert() const { return Eintraege.empty() ? Grundwert : Eintraege.back(); }

private:
    T Grundwert;
    // In the order they were set; a list, so that each guard's entry stays valid while others go.
    std::list<T> Eintraege;
};
