#pragma once

#include "game/design/GameDefinition.h"
#include "game/features/resources/ResourceChangesVO.h"

#include <cstdint>
#include <string_view>

namespace Zavrinto::Game {

/// The city income of a completed prestige level.
struct QuarterProductionDefinition : GameDefinition {
    static constexpr double OneHourInSeconds = 3600.0;

    const ResourceDefinition* GeneratedResource = nullptr;
    double GenerationPerSecond = 0;
    /// The least amount that can be collected.
    std::int64_t MinimumHarvestAmount = 0;

    double GenerationPerHour() const { return GenerationPerSecond * OneHourInSeconds; }
};

/// One development of a quarter, with its own buildings and quest line. Its components are in QuarterComponents.h.
struct QuarterPrestigeDefinition : ComponentBasedDefinition<IQuarterDefinitionComponent> {
    std::vector<const BuildingSlotDefinition*> BuildingSlotDefinitions;
    /// Null for a level without quests.
    const Game::QuestlineDefinition* QuestlineDefinition = nullptr;
    const Game::BuildingMilestoneRewardListDefinition* BuildingMilestoneRewardListDefinition = nullptr;
    /// Granted when the quarter enters this level.
    ResourceChangesVO InitialQuarterResources;
    const Game::QuarterProductionDefinition* QuarterProductionDefinition = nullptr;
    float PrestigeBuildingMultiplier = 0;

    const ProductionDefinition* GetProductionDefinition() const;
    /// The enumeration's default value when no slot holds the building.
    BuildingSlotEnum GetSlot(std::string_view buildingDefinitionId) const;
    const BuildingSlotDefinition* GetBuildingSlotDefinition(BuildingSlotEnum slot) const;
    /// 0 when the level has no quest line, or the quest line demands nothing.
    int GetRequiredQuestsAmountForCompletion() const;
};

/// A district of a city.
struct QuarterDefinition : ComponentBasedDefinition<IQuarterDefinitionComponent> {
    static constexpr int FirstQuarterLevelIndex = 0;

    /// In tiles of the city map.
    int Width = 0;
    int Height = 0;
    bool IsRotatable = false;
    /// Indexed by prestige level.
    std::vector<const QuarterPrestigeDefinition*> QuarterPrestigeDefinitions;
    /// The quarter that comes before this one, or null.
    const QuarterDefinition* RequiredQuarter = nullptr;

    std::string LocalizedName() const;
    /// For a quarter without a category, these log an error and give the default value and false.
    QuarterCategoryEnumDTO GetCategory() const;
    bool HasCategory(QuarterCategoryEnumDTO category) const;
};

/// Gives a new player a quarter.
struct AddQuarterAction : IAction {
    const Game::QuarterDefinition* QuarterDefinition = nullptr;
    /// Always null: a construction has no id by which a reference could find it.
    const Game::ConstructionDefinition* ConstructionDefinition = nullptr;
};

} // namespace Zavrinto::Game
