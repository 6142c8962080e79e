#pragma once

#include "game/design/GameDefinition.h"
#include "game/features/resources/ResourceChangesVO.h"

#include <cstdint>

namespace Zavrinto::Game {

/// The step from one player level to the next. Its id is the level's number.
struct PlayerLevelDefinition : GameDefinition {
    int Level = 0;
    /// Paid on leaving this level.
    ResourceChangesVO Rewards;
    /// The experience that leaving this level takes.
    std::int64_t Xp = 0;
};

} // namespace Zavrinto::Game
