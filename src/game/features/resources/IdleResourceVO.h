#pragma once

#include "game/design/DesignFwd.h"
#include "modules/idle_number/IdleNumber.h"

namespace Zavrinto::Game {

/// An amount of a quarter's idle currency.
struct IdleResourceVO {
    /// Null for an id that the design data does not know.
    const ResourceDefinition* Definition = nullptr;
    Modules::IdleNumber Amount;

    void AddAmount(Modules::IdleNumber amount) { Amount += amount; }
};

} // namespace Zavrinto::Game
