/*
 * Automates the production in one building slot of a quarter. The checks come first and the update
 * relies on them: it pays the cost from the quarter's idle resource, sets the flag, collects a
 * finished production and then announces the result.
 */
#include "game/features/production/AutomateProductionAction.h"

#include "game/features/building/BuildingVO.h"
#include "game/features/idle/IdleMessages.h"
#include "game/features/production/IQuarterProductionDataProvider.h"
#include "game/features/production/IQuarterProductionService.h"
#include "game/features/quarter/QuarterVO.h"
#include "game/shell/DPL.h"
#include "schema/production.pb.h"

namespace Zavrinto::Game {

std::string_view AutomateProductionAction::FindRefusal(const Params& params, Engine::DateTime) const
{
    const BuildingSlotDefinition& slot = *params.BuildingSlotDefinition;
    const BuildingPtr building = params.QuarterVO->GetBuildingForSlot(slot.BuildingSlot);
    // Slots that aren't automatable leave here, before the requirement is dereferenced below.
    if (!slot.IsAutomatable() || !building || building->Production.Automated)
        return "Production can not be automated.";

    const IQuarterProductionDataProvider& production = DPL::QuarterProductionDataProvider();
    // The manager is checked before the currency, so a player lacking both is told about the
    // manager.
    if (!production.HasManagerWithLevelToAutomate(*slot.AutomationRequirementDefinition))
        return ActionErrors::ManagerNotFound;
    if (!production.HasEnoughCurrencyToAutomate(*params.QuarterVO, *slot.AutomationRequirementDefinition))
        return ActionErrors::NotEnoughResources;
    return {};
}

QuarterUpdates AutomateProductionAction::UpdateModel(const Params& params, Engine::DateTime timeStamp)
{
    const QuarterPtr quarter = params.QuarterVO;
    const BuildingSlotDefinition& slot = *params.BuildingSlotDefinition;
    const Modules::IdleNumber cost = slot.AutomationRequirementDefinition->Cost;
    quarter->IdleResource.Amount -= cost;
    // Change is signed: a cost of 500 is announced as -500.
    Hub().Publish(IdleMessages::ResourceUpdatedMessage{.Quarter = quarter, .Change = Modules::IdleNumber::Zero - cost});

    // A reference, so the writes below reach the building itself. FindRefusal has already turned
    // down a slot without a building.
    ProductionVO& production = quarter->GetBuildingForSlot(slot.BuildingSlot)->Production;
    production.Automated = true;
    // A production that is ready by now is collected at once, with its own message for the amount.
    if (production.IsReadyAt(timeStamp)) {
        const auto amount = _quarterProductionService.CollectProduction(*quarter, production, timeStamp, 1);
        Hub().Publish(IdleMessages::ResourceUpdatedMessage{.Quarter = quarter, .Change = amount});
    }

    quarter->LastUpdate = timeStamp;
    Hub().Publish(IdleMessages::ProductionAutomatedMessage{.Quarter = quarter, .BuildingSlotDefinition = &slot});
    return ActionsHelper::CollectQuarterResourceUpdate(*quarter);
}

AutomateProductionRequest AutomateProductionAction::CreateNetworkRequest(const Params& params) const
{
    Request request;
    // Quarter and slot identify the production; the cost isn't sent.
    request.set_quarter_definition_id(params.QuarterVO->DefinitionId());
    request.set_buildingslot(params.BuildingSlotDefinition->BuildingSlot);
    return request;
}

} // namespace Zavrinto::Game
