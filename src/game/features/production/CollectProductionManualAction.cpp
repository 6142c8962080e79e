/*
 * Carries out a manual collection: the model is changed and announced locally, and the request
 * names the same building by quarter and slot for the server.
 */
#include "game/features/production/CollectProductionManualAction.h"

#include "engine/core/Exceptions.h"
#include "game/features/building/BuildingVO.h"
#include "game/features/idle/IdleMessages.h"
#include "game/features/quarter/QuarterVO.h"
#include "schema/production.pb.h"

namespace Zavrinto::Game {

QuarterUpdates CollectProductionManualAction::UpdateModel(const Params& params, Engine::DateTime timeStamp)
{
    const QuarterPtr quarter = params.QuarterVO;
    const BuildingPtr building = quarter->GetBuildingForSlot(params.SlotDefinition->BuildingSlot);
    // The building is required before the quarter is touched, so a bad slot leaves no half-made
    // change.
    ProductionVO& production = Engine::Require(building, "The building to collect from").Production;

    quarter->LastUpdate = timeStamp;
    // The next cycle starts now, not when the last one ended: a 10 second cycle collected after 25
    // seconds still pays one cycle.
    production.LastCollectTime = timeStamp;
    quarter->IdleResource.AddAmount(production.ProductionPerCycle);
    Hub().Publish(IdleMessages::ResourceUpdatedMessage{.Quarter = quarter, .Change = production.ProductionPerCycle});
    return ActionsHelper::CollectQuarterResourceUpdate(*quarter);
}

CollectIdleProductionRequest CollectProductionManualAction::CreateNetworkRequest(const Params& params) const
{
    Request request;
    request.set_quarter_definition_id(params.QuarterVO->DefinitionId());
    request.set_buildingslot(params.SlotDefinition->BuildingSlot);
    return request;
}

} // namespace Zavrinto::Game
