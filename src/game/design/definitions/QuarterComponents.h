#pragma once

#include "game/design/definitions/ProcessDefinition.h"

namespace Zavrinto::Game {

/// A step of a construction has the same shape as a step of a process.
using ConstructionComponentDefinition = ProcessComponentDefinition;

/// What building and completing a quarter, or one of its prestige levels, demands, costs and gives.
struct ConstructionDefinition : IQuarterDefinitionComponent {
    ConstructionComponentDefinition Start;
    ConstructionComponentDefinition Finish;
};

/// How a prestige level produces while the player is away.
struct ProductionDefinition : GameDefinition, IQuarterDefinitionComponent {
    /// The longest absence, in seconds, for which automated buildings earn.
    int InactiveProductionDuration = 0;
};

/// The kind of quarter.
struct CategoryDefinition : IQuarterDefinitionComponent {
    QuarterCategoryEnumDTO Category{};
};

/// Marks the main quarter, and gives its level.
struct MainQuarterLevelDefinition : IQuarterDefinitionComponent {
    int Level = 0;
};

/// The survival points that a quarter gives. It has no wire form.
struct SurvivalPointsDefinition : IQuarterDefinitionComponent {
    int Amount = 0;
};

/// A quarter's board of tasks. It has no wire form.
struct TaskboardDefinition : GameDefinition, IQuarterDefinitionComponent {
    const ProcessDefinition* DismissalProcess = nullptr;
};

} // namespace Zavrinto::Game
