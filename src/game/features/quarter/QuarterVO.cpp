/*
 * Answers questions about a quarter from its definition, its prestige level and its buildings. The
 * building lookups share one linear search, and the time and income checks take the current moment
 * from the caller, so that one calculation can use the same or a past moment throughout.
 */
#include "game/features/quarter/QuarterVO.h"

#include "game/design/BuildingSlotEnumExtensions.h"
#include "game/design/definitions/RecipeDefinition.h"
#include "game/features/building/BuildingVO.h"
#include "game/features/production/ICityProductionDataProvider.h"
#include "game/shell/DPL.h"
#include "schema/gamedesign-enums.pb.h"
#include "schema/quarter.pb.h"

namespace Zavrinto::Game {
namespace {

// Returns the first match in the order of `Buildings`, or null when none matches, so callers must
// test the result.
BuildingPtr FindBuilding(const std::vector<BuildingPtr>& buildings, auto matches)
{
    const auto found = std::ranges::find_if(buildings, [&](const BuildingPtr& building) { return matches(*building); });
    return found == buildings.end() ? nullptr : *found;
}

} // namespace

bool QuarterVO::IsComplete() const
{
    return CurrentState == COMPLETE;
}

const QuarterPrestigeDefinition& QuarterVO::PrestigeDefinition() const
{
    // `PrestigeLevel` is a zero-based index into the definitions.
    return *QuarterDefinition->QuarterPrestigeDefinitions.at(PrestigeLevel);
}

const QuarterPrestigeDefinition* QuarterVO::GetNextPrestigeDefinition() const
{
    const auto& levels = QuarterDefinition->QuarterPrestigeDefinitions;
    // With three levels, level 1 yields the one at index 2, and level 2 yields null. The signed
    // size keeps an empty list at -1 instead of wrapping round, so it yields null too.
    return PrestigeLevel < std::ssize(levels) - 1 ? levels.at(PrestigeLevel + 1) : nullptr;
}

const ProductiveComponentDefinition* QuarterVO::ProductiveDefinition() const
{
    return QuarterDefinition->GetComponent<ProductiveComponentDefinition>();
}

BuildingPtr QuarterVO::GetBuildingForSlot(BuildingSlotEnum slot) const
{
    return FindBuilding(Buildings, [&](const BuildingVO& building) { return building.Slot == slot; });
}

BuildingPtr QuarterVO::GetBuildingForBuildingId(std::string_view definitionId) const
{
    return FindBuilding(Buildings, [&](const BuildingVO& building) { return building.DefinitionId() == definitionId; });
}

BuildingPtr QuarterVO::GetBuildingForBuildingId(const BuildingDefinition& definition) const
{
    return GetBuildingForBuildingId(definition.DefinitionId);
}

BuildingPtr QuarterVO::GetBuildingForType(BuildingType type) const
{
    return FindBuilding(Buildings,
                        [&](const BuildingVO& building) { return building.BuildingDefinition->BuildingType == type; });
}

BuildingSlotEnum QuarterVO::GetLatestUnlockedBuilding() const
{
    BuildingSlotEnum latest = BUILDING_SLOT_1;
    for (const BuildingPtr& building : Buildings) {
        if (BuildingSlotEnumExtensions::IsGreaterThan(building->Slot, latest))
            latest = building->Slot;
    }
    return latest;
}

bool QuarterVO::IsProductionCollectable(Engine::DateTime now) const
{
    // Stays null until the quarter is complete, which makes the check below fail before any amount
    // is calculated.
    const QuarterProductionDefinition* production =
        IsComplete() ? PrestigeDefinition().QuarterProductionDefinition : nullptr;
    // Reaching the minimum exactly is enough: with a minimum of 100, an amount of 100 can be
    // collected and 99 cannot.
    return production && LastProductionCollected &&
           static_cast<double>(DPL::CityProductionDataProvider().CalculateGeneratedAmount(*this, now)) >=
               static_cast<double>(production->MinimumHarvestAmount);
}

Engine::TimeSpan QuarterVO::GetTimespanSinceLastQuarterProductionCollection(Engine::DateTime now) const
{
    std::optional<Engine::DateTime> oldest;
    for (const BuildingPtr& building : Buildings) {
        const ProductionVO& production = building->Production;
        // Buildings that are not automated are left out, however old their last collection.
        if (production.Automated && (!oldest || production.LastCollectTime < *oldest))
            oldest = production.LastCollectTime;
    }
    // With collections at 10:00 and 10:20, asking at 11:00 gives one hour. Without an automated
    // building, `now` is subtracted from itself and the span is zero.
    return now - oldest.value_or(now);
}

} // namespace Zavrinto::Game
