#pragma once

#include "game/design/GameDefinition.h"

namespace Zavrinto::Game {

/// A currency, a chest, a manager's card or an unlock. Its traits (see ResourceTraits.h) say which.
struct ResourceDefinition : GameDefinition {
    std::vector<const ITrait*> Traits;

    template <class T>
    const T* GetTrait() const
    {
        return FirstOfType<T>(Traits);
    }

    template <class T>
    bool HasTrait() const
    {
        return GetTrait<T>() != nullptr;
    }

    template <class T>
    bool TryGetTrait(const T*& trait) const
    {
        trait = GetTrait<T>();
        return trait != nullptr;
    }

    std::string LocalizedName() const;
};

} // namespace Zavrinto::Game
