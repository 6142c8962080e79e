#pragma once

#include "game/features/FeaturesFwd.h"

#include <vector>

namespace Zavrinto::Game {

class IChestService {
public:
    virtual ~IChestService() = default;

    /// Shows the unboxing; the request leaves when that ends.
    virtual void OpenChest(const ChestPtr& chest) = 0;
    virtual void HandleAvailableChestsResponse(const std::vector<ChestPtr>& chests) = 0;
};

} // namespace Zavrinto::Game
