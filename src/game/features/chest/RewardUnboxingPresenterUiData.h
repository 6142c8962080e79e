#pragma once

#include "game/features/FeaturesFwd.h"
#include "game/features/resources/ResourceChangesVO.h"
#include "zavcore/ui/IUiData.h"

namespace Zavrinto::Game {

/// For the unboxing popup, which grants the reward when it has closed.
struct RewardUnboxingPresenterUiData : Core::IUiData {
    ResourceChangesVO ResourceChanges;
    /// Null for a reward that is no chest's.
    ChestPtr OptionalChest;
};

} // namespace Zavrinto::Game
