// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <memory>

// The root of every object that a list can hold: a list stores references of this type and
// tells kinds apart by what an object is, never by its values.
class TObject
{
public:
    virtual ~TObject() = default;
};

template<typename Art>
bool IstEin(const TObject* objekt)
{
    return dynamic_cast<const Art*>(objekt) != nullptr;
}

template<typename Art, typename Objekt>
bool IstEin(const std::shared_ptr<Objekt>& objekt)
{
    return IstEin<Art>(static_cast<const TObject*>(objekt.get()));
}
