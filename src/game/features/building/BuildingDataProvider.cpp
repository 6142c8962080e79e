/*
 * Works out prices, affordable levels and milestone progress for buildings, without changing the
 * game's state. Prices come from the building's definition and its level in the quarter, where a
 * building not placed yet counts as level 0; placing and upgrading thus share one calculation. The
 * milestone checks compare a level with the next milestone's, and the searches over cities read
 * the cities provider afresh on each call.
 */
#include "game/features/building/BuildingDataProvider.h"

#include "engine/core/Exceptions.h"
#include "game/design/IGameDefinitionDataProvider.h"
#include "game/features/building/BuildingVO.h"
#include "game/features/city/CityVO.h"
#include "game/features/city/ICitiesDataProvider.h"
#include "game/features/quarter/QuarterVO.h"

namespace Zavrinto::Game {

using Modules::IdleNumber;

namespace {

int LevelOf(const QuarterVO& quarter, std::string_view buildingId)
{
    const BuildingPtr building = quarter.GetBuildingForBuildingId(buildingId);
    return building ? building->Level : 0;
}

/// The last milestone's once all are passed, and 0 for a building without any.
int NextMilestoneLevel(const BuildingDefinition& definition, int level)
{
    const BuildingMilestoneDefinition* milestone = definition.GetNextMilestone(level);
    return milestone ? milestone->Level : 0;
}

} // namespace

IdleNumber BuildingDataProvider::GetUpgradeCost(const QuarterVO& quarter, std::string_view buildingId) const
{
    // Level 4 is charged the price of level 5, and an unplaced building that of level 1.
    return DefinitionOf(buildingId).GetUpgradeCostForLevel(LevelOf(quarter, buildingId) + 1);
}

int BuildingDataProvider::GetMaxPossibleUpgrades(const QuarterVO& quarter, std::string_view buildingId,
                                                 IdleNumber& upgradeCost) const
{
    const BuildingDefinition& definition = DefinitionOf(buildingId);
    const int level = LevelOf(quarter, buildingId);
    const int limit = NextMilestoneLevel(definition, level);

    upgradeCost = IdleNumber::Zero;
    int count = 0;
    // With level 8, a milestone at 10, costs of 30 and 40 and an amount of 50, the first step fits
    // and the second would total 70, so the result is 1 level for 30. Once the last milestone is
    // reached the loop does not start, leaving 0 and a zero cost.
    for (; level + count < limit; ++count) {
        const IdleNumber total = upgradeCost + definition.GetUpgradeCostForLevel(level + count + 1);
        if (total > quarter.IdleResource.Amount)
            break;
        upgradeCost = total;
    }
    return count;
}

bool BuildingDataProvider::HasEnoughResourceToUpgrade(const QuarterVO& quarter, const BuildingSlotDefinition& slot,
                                                      IdleNumber* upgradeCost) const
{
    const IdleNumber cost =
        GetUpgradeCost(quarter, Engine::Require(slot.BuildingDefinition, "The slot's building").DefinitionId);
    // Written before the comparison, so the caller gets the price even when the answer is false.
    if (upgradeCost)
        *upgradeCost = cost;
    return quarter.IdleResource.Amount >= cost;
}

bool BuildingDataProvider::HasBuilding(const QuarterVO& quarter, BuildingSlotEnum slot) const
{
    return quarter.GetBuildingForSlot(slot) != nullptr;
}

Engine::OrderedMap<const QuarterDefinition*, std::vector<BuildingPtr>> BuildingDataProvider::GetAllBuildings() const
{
    Engine::OrderedMap<const QuarterDefinition*, std::vector<BuildingPtr>> buildings;
    for (const CityPtr& city : _cities.GetAllCities()) {
        // Quarters with the same definition share one entry, and one without buildings still gets
        // an empty list.
        for (const auto& [id, quarter] : city->Quarters)
            std::ranges::copy(quarter->Buildings, std::back_inserter(buildings[quarter->QuarterDefinition]));
    }
    return buildings;
}

int BuildingDataProvider::GetReachedMilestoneCount(const QuarterVO& quarter) const
{
    int count = 0;
    for (const BuildingPtr& building : quarter.Buildings)
        count += building->GetCurrentMilestoneCount();
    return count;
}

bool BuildingDataProvider::HasBuildingType(BuildingType type) const
{
    return std::ranges::any_of(_cities.GetAllCities(), [type](const CityPtr& city) {
        return std::ranges::any_of(
            city->Quarters, [type](const auto& entry) { return entry.second->GetBuildingForType(type) != nullptr; });
    });
}

bool BuildingDataProvider::HasReachedLastMilestone(const BuildingVO& building) const
{
    // A building without milestones is compared with 0, so any level from 0 up passes.
    return building.Level >= NextMilestoneLevel(*building.BuildingDefinition, building.Level);
}

bool BuildingDataProvider::CanReachMilestone(const QuarterVO& quarter, const BuildingVO& building) const
{
    IdleNumber cost;
    // From level 8 with a milestone at 10, two affordable levels are needed. Past the last
    // milestone the count is 0 and the answer is still true.
    return building.Level + GetMaxPossibleUpgrades(quarter, building.DefinitionId(), cost) >=
           NextMilestoneLevel(*building.BuildingDefinition, building.Level);
}

const BuildingDefinition& BuildingDataProvider::DefinitionOf(std::string_view buildingId) const
{
    return Engine::Require(_definitions.Get<BuildingDefinition>(buildingId), "The building's definition");
}

} // namespace Zavrinto::Game
