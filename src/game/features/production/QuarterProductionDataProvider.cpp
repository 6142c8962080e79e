/*
 * Answers the production questions of a quarter from its buildings, the player's managers and the
 * buff service. Amounts and durations are calculated afresh here, and RefreshCachedProduction
 * copies them into the building, where the simulation reads them.
 */
#include "game/features/production/QuarterProductionDataProvider.h"

#include "game/features/buffs/IBuffService.h"
#include "game/features/building/BuildingVO.h"
#include "game/features/managers/IManagerDataProvider.h"
#include "game/features/managers/ManagerVO.h"
#include "game/features/quarter/QuarterVO.h"
#include "game/features/resources/IResourceDataProvider.h"
#include "game/shell/DPL.h"
#include "schema/gamedesign-enums.pb.h"

namespace Zavrinto::Game {

// The cached values stay as they are until this runs, so call it after a change of level or of a
// buff that bears on the building.
void IQuarterProductionDataProvider::RefreshCachedProduction(BuildingVO& building,
                                                             const QuarterDefinition& quarter) const
{
    const BuildingDefinition& definition = *building.BuildingDefinition;
    building.Production.UpdateCachedProduction(GetProductionPerCycle(definition, quarter, building.Level),
                                               GetProductionDuration(definition, quarter));
}

bool QuarterProductionDataProvider::IsAutomationRequirementFulfilled(
    const QuarterVO& quarter, const AutomationRequirementDefinition* requirement) const
{
    // The null check must stay first, as both later checks dereference the requirement.
    return requirement && HasEnoughCurrencyToAutomate(quarter, *requirement) &&
           HasManagerWithLevelToAutomate(*requirement);
}

bool QuarterProductionDataProvider::HasEnoughCurrencyToAutomate(
    const QuarterVO& quarter, const AutomationRequirementDefinition& requirement) const
{
    // Having exactly the cost is enough.
    return quarter.IdleResource.Amount >= requirement.Cost;
}

bool QuarterProductionDataProvider::HasManagerWithLevelToAutomate(
    const AutomationRequirementDefinition& requirement) const
{
    // A requirement that names no manager can't be met, rather than being met by default.
    if (!requirement.ManagerDefinition)
        return false;
    const ManagerPtr manager = DPL::ManagerDataProvider().GetManager(*requirement.ManagerDefinition);
    // The lookup may give null, which counts as not having the manager.
    return manager && manager->Level >= requirement.Level;
}

bool QuarterProductionDataProvider::CanCollectProduction(const QuarterVO& quarter, const BuildingSlotDefinition& slot,
                                                         Engine::DateTime collectionTime) const
{
    const BuildingPtr building = quarter.GetBuildingForSlot(slot.BuildingSlot);
    // IsReadyAt compares strictly, so a cycle that ends at exactly this time isn't collectable
    // yet. Automated buildings are left out because the simulation collects them.
    return building && !building->Production.Automated && building->Production.IsReadyAt(collectionTime);
}

Modules::IdleNumber QuarterProductionDataProvider::GetProductionPerCycle(const BuildingDefinition& building,
                                                                         const QuarterDefinition& quarter,
                                                                         int level) const
{
    // The query names both the building and its quarter, so that buffs aimed at either can be
    // matched. The level affects the base amount alone.
    return _buffService.Calculate(BuffQuery(INCOME_AMOUNT).Definition(building).Definition(quarter),
                                  building.GetProductionPerCycle(level));
}

Engine::TimeSpan QuarterProductionDataProvider::GetProductionDuration(const BuildingDefinition& building,
                                                                      const QuarterDefinition& quarter) const
{
    // The base duration doesn't depend on the level, unlike the amount.
    return _buffService.Calculate(BuffQuery(PRODUCTION_SPEED).Definition(building).Definition(quarter),
                                  building.CycleDuration);
}

ResourceChangesVO QuarterProductionDataProvider::GetResourceChangeForProduction(Modules::IdleNumber amount,
                                                                                double boostFactor) const
{
    // Goes into the idle resources, not into Resources as city income does: 200 with a factor of 2
    // becomes a change of 400.
    return {.IdleResources = {{&DPL::ResourceDataProvider().GetIdleResourceDefinition(), amount * boostFactor}}};
}

} // namespace Zavrinto::Game
