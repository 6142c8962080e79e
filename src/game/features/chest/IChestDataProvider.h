#pragma once

#include "game/features/FeaturesFwd.h"

#include <vector>

namespace Zavrinto::Game {

/// Shows no chest until the player has unlocked the shop.
class IChestDataProvider {
public:
    virtual ~IChestDataProvider() = default;

    /// The visible ones.
    virtual std::vector<ChestPtr> GetChests() const = 0;
    /// The earliest to open, visible or not.
    virtual ChestPtr GetNextClaimableChest() const = 0;
};

} // namespace Zavrinto::Game
