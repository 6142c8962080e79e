#pragma once

#include "game/features/FeaturesFwd.h"
#include "game/features/resources/ResourceChangesVO.h"
#include "zavcore/ui/IUiData.h"

namespace Zavrinto::Game {

/// For the unboxing popup, which grants the reward when it has closed.
struct RewardUnboxingPresenterUiData final : Core::IUiData {
    explicit RewardUnboxingPresenterUiData(ResourceChangesVO reward, ChestPtr chest = nullptr)
        : ResourceChanges(std::move(reward)), OptionalChest(std::move(chest))
    {}

    ResourceChangesVO ResourceChanges;
    /// Null for a reward that is no chest's.
    ChestPtr OptionalChest;
};

} // namespace Zavrinto::Game
