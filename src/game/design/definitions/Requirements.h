#pragma once

#include "game/design/GameDefinition.h"

#include <cstdint>

namespace Zavrinto::Game {

/// The player's level lies in this range.
struct LevelRequirement : IRequirement {
    int Min = 0;
    int Max = 0;
};

/// The main quarter has reached this level.
struct MainQuarterLevelRequirement : IRequirement {
    int Level = 0;
};

/// The thing acted on is the player's own.
struct EntityBelongsToPlayerRequirement : IRequirement {};

/// This many tasks of the quarter's quest line are collected.
struct QuarterFinishRequirement : IRequirement {
    std::int64_t AmountCompletedQuests = 0;
};

/// The production takes place in this quarter.
struct ProductionSpotRequirement : IRequirement {
    std::string QuarterDefinitionId;
};

/// The player has unlocked this recipe.
struct RecipeUnlockedRequirement : IRequirement {
    const Game::RecipeDefinition* RecipeDefinition = nullptr;
};

/// There is room for the quarter. It has no wire form.
struct QuarterAreaRequirement : IRequirement {};

/// The player has this many survival points. It has no wire form.
struct SurvivalPointsRequirementDefinition : IRequirement {
    int Amount = 0;
};

} // namespace Zavrinto::Game
