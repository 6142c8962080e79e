/*
 * Implements the building queries over two sources: the cities for what stands where, and the
 * design definitions for prices and milestones. It stores no results, so answers follow the
 * current state of both and of the quarter passed in.
 */
#pragma once

#include "game/features/building/IBuildingDataProvider.h"

namespace Zavrinto::Game {

class ICitiesDataProvider;

class BuildingDataProvider final : public IBuildingDataProvider {
public:
    BuildingDataProvider(const ICitiesDataProvider& cities, const IGameDefinitionDataProvider& definitions)
        : _cities(cities), _definitions(definitions)
    {}

    Modules::IdleNumber GetUpgradeCost(const QuarterVO& quarter, std::string_view buildingId) const override;
    // Overwrites `upgradeCost` even when the result is 0.
    int GetMaxPossibleUpgrades(const QuarterVO& quarter, std::string_view buildingId,
                               Modules::IdleNumber& upgradeCost) const override;
    bool HasEnoughResourceToUpgrade(const QuarterVO& quarter, const BuildingSlotDefinition& slot,
                                    Modules::IdleNumber* upgradeCost) const override;
    bool HasBuilding(const QuarterVO& quarter, BuildingSlotEnum slot) const override;
    // The map is new on each call, but its pointers lead to the live buildings.
    Engine::OrderedMap<const QuarterDefinition*, std::vector<BuildingPtr>> GetAllBuildings() const override;
    int GetReachedMilestoneCount(const QuarterVO& quarter) const override;
    bool HasBuildingType(BuildingType type) const override;
    bool HasReachedLastMilestone(const BuildingVO& building) const override;
    bool CanReachMilestone(const QuarterVO& quarter, const BuildingVO& building) const override;

private:
    // Requires the id to name a building definition in the design data.
    const BuildingDefinition& DefinitionOf(std::string_view buildingId) const;

    const ICitiesDataProvider& _cities;
    const IGameDefinitionDataProvider& _definitions;
};

} // namespace Zavrinto::Game
