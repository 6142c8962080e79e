/*
 * Raises a placed building by the requested number of levels for the price given in the
 * parameters. FindRefusal checks the slot and the funds. UpdateModel pays, raises the level,
 * announces a newly reached milestone, refreshes production and collects what an automated
 * building has ready, then publishes the level change. The request repeats the quarter, slot and
 * number of levels.
 */
#include "game/features/building/UpgradeBuildingAction.h"

#include "game/features/building/BuildingMessages.h"
#include "game/features/building/BuildingVO.h"
#include "game/features/building/IBuildingDataProvider.h"
#include "game/features/idle/IdleMessages.h"
#include "game/features/production/IQuarterProductionDataProvider.h"
#include "game/features/production/IQuarterProductionService.h"
#include "game/features/quarter/QuarterVO.h"
#include "game/shell/DPL.h"
#include "schema/building.pb.h"

namespace Zavrinto::Game {

std::string_view UpgradeBuildingAction::FindRefusal(const Params& params, Engine::DateTime) const
{
    const IBuildingDataProvider& buildings = DPL::BuildingDataProvider();
    const QuarterVO& quarter = *params.QuarterVO;
    if (!buildings.HasBuilding(quarter, params.SlotDefinition->BuildingSlot))
        return "Slot is not occupied yet.";
    // CanUpgradeBuilding tests the next level's price alone, and the second test the whole quoted
    // price. With 100 in hand, a next level at 30 and a quote of 120 for three levels, the first
    // passes and the second refuses.
    if (!buildings.CanUpgradeBuilding(quarter, *params.SlotDefinition) ||
        quarter.IdleResource.Amount < params.UpgradeCost)
        return ActionErrors::NotEnoughResources;
    return {};
}

QuarterUpdates UpgradeBuildingAction::UpdateModel(const Params& params, Engine::DateTime timeStamp)
{
    const QuarterPtr quarter = params.QuarterVO;
    const BuildingPtr building = quarter->GetBuildingForSlot(params.SlotDefinition->BuildingSlot);
    // An empty slot is left alone and nothing is charged.
    if (!building)
        return ActionsHelper::CollectQuarterResourceUpdate(*quarter);
    const BuildingDefinition& definition = *building->BuildingDefinition;

    quarter->IdleResource.Amount -= params.UpgradeCost;
    quarter->LastUpdate = timeStamp;
    Hub().Publish(IdleMessages::ResourceUpdatedMessage{.Quarter = quarter,
                                                       .Change = Modules::IdleNumber::Zero - params.UpgradeCost});

    // Taken before the level rises, as the comparison below needs the old milestone.
    const BuildingMilestoneDefinition* before = definition.GetCurrentMilestone(building->Level);
    building->Level += params.LevelsToUpgrade;
    if (const BuildingMilestoneDefinition* after = definition.GetCurrentMilestone(building->Level);
        after && after != before) {
        // Published once the new level is set, because BuildingMilestoneListener counts the
        // quarter's milestones when it receives this. The change counts from -1 when there was
        // none before: reaching Index 0 gives 1, and going from Index 0 to 2 gives 2.
        Hub().Publish(IdleMessages::BuildingMilestoneReachedMessage{.Quarter = quarter,
                                                                    .BuildingSlotDefinition = params.SlotDefinition,
                                                                    .NewBuildingMilestoneDefinition = after,
                                                                    .PreviousBuildingMilestoneDefinition = before,
                                                                    .MilestoneChange =
                                                                        after->Index - (before ? before->Index : -1)});
    }

    // The cached production belongs to the old level until this call, so it comes before the
    // collection and the level messages.
    DPL::QuarterProductionDataProvider().RefreshCachedProduction(*building, *quarter->QuarterDefinition);
    // Production that is not automated, or not ready at this time, is left uncollected.
    if (building->Production.Automated && building->Production.IsReadyAt(timeStamp)) {
        const auto amount = _quarterProductionService.CollectProduction(*quarter, building->Production, timeStamp, 1);
        Hub().Publish(IdleMessages::ResourceUpdatedMessage{.Quarter = quarter, .Change = amount});
    }

    // BuildingPlaced keeps its default of false, marking this as an upgrade.
    Hub().Publish(BuildingMessages::BuildingLevelChangedMessage{.PrestigeDefinition = &quarter->PrestigeDefinition(),
                                                                .BuildingDefinition = &definition,
                                                                .LevelChange = params.LevelsToUpgrade});
    Hub().Publish(BuildingMessages::BuildingUpdatedMessage{.Building = building});
    return ActionsHelper::CollectQuarterResourceUpdate(*quarter);
}

UpgradeBuildingRequest UpgradeBuildingAction::CreateNetworkRequest(const Params& params) const
{
    Request request;
    request.set_quarter_definition_id(params.QuarterVO->DefinitionId());
    request.set_buildingslot(params.SlotDefinition->BuildingSlot);
    request.set_levels_to_upgrade(params.LevelsToUpgrade);
    return request;
}

} // namespace Zavrinto::Game
