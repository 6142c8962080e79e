#pragma once

#include "engine/time/DateTime.h"
#include "game/design/GameDefinition.h"
#include "game/features/resources/ResourceChangesVO.h"
#include "modules/idle_number/IdleNumber.h"

#include <optional>

namespace Zavrinto::Game {

/// A level at which a building's income is multiplied.
struct BuildingMilestoneDefinition : virtual IGameDefinition {
    int Level = 0;
    float Factor = 0;
    /// The product of this factor and all earlier ones.
    float TotalFactor = 0;
    /// The position among the building's milestones, from 0.
    int Index = 0;
};

/// A building: its cost grows exponentially with the level, its income linearly and by milestones.
/// All amounts are before buffs.
struct BuildingDefinition : GameDefinition {
    /// The cost of placing it, which is level 1.
    Modules::IdleNumber ConstructionCost;
    Modules::IdleNumber BaseCost;
    float CostFactor = 0;
    float CostExponent = 0;
    /// The income per second and level.
    float IncomeFactor = 0;
    Engine::TimeSpan CycleDuration;
    /// By ascending level.
    std::vector<const BuildingMilestoneDefinition*> BuildingMilestones;
    ::BuildingType BuildingType{};

    std::string LocalizedName() const;
    std::string LocalizedShortName() const;

    /// The cost of going from `level` - 1 to `level`.
    Modules::IdleNumber GetUpgradeCostForLevel(int level) const;
    /// Null below the first milestone.
    const BuildingMilestoneDefinition* GetCurrentMilestone(int level) const;
    /// The last milestone once that is reached; null only for a building without milestones.
    const BuildingMilestoneDefinition* GetNextMilestone(int level) const;
    float GetMilestoneMultiplierForLevel(int level) const;
    /// The income per second without milestones.
    Modules::IdleNumber GetBaseIncome(int level) const;
    Modules::IdleNumber GetIncomePerSecond(int level) const;
    Modules::IdleNumber GetProductionPerCycle(int level) const;
};

/// What automating a building slot takes. It has no id.
struct AutomationRequirementDefinition : GameDefinition {
    const Game::ManagerDefinition* ManagerDefinition = nullptr;
    /// The level that the manager needs.
    int Level = 0;
    /// Paid in the quarter's idle currency.
    Modules::IdleNumber Cost;
};

/// Binds one slot of a prestige level to its building.
struct BuildingSlotDefinition : virtual IGameDefinition {
    BuildingSlotEnum BuildingSlot{};
    /// Never null once parsed.
    const Game::BuildingDefinition* BuildingDefinition = nullptr;
    const Game::AutomationRequirementDefinition* AutomationRequirementDefinition = nullptr;

    bool IsAutomatable() const { return AutomationRequirementDefinition != nullptr; }
};

/// What a quarter gets when its buildings together have reached `Index` milestones.
struct BuildingMilestoneRewardDefinition {
    int Index = 0;
    std::optional<Game::ResourceChangesVO> ResourceChangesVO;
};

/// The milestone rewards of a prestige level.
struct BuildingMilestoneRewardListDefinition : GameDefinition {
    std::vector<BuildingMilestoneRewardDefinition> MilestoneRewards;
};

} // namespace Zavrinto::Game
