/*
 * Collects a quarter's production if it is ready at the given time. The check and the update both
 * look the quarter up again by its definition id, so the caller's object serves only as a key. The
 * request needs just the ids of the quarter and the city.
 */
#include "game/features/quarter/CollectProductionFromQuarterAction.h"

#include "game/features/city/CityVO.h"
#include "game/features/production/ICityProductionService.h"
#include "game/features/quarter/IQuarterDataProvider.h"
#include "game/features/quarter/QuarterVO.h"
#include "game/shell/DPL.h"
#include "schema/quarter.pb.h"

namespace Zavrinto::Game {
namespace {

/// The caller's object may have been replaced in the model.
QuarterPtr StoredQuarter(const CollectProductionFromQuarterActionParams& params)
{
    return DPL::QuarterDataProvider().GetQuarterByDefinitionId(params.QuarterVO->DefinitionId());
}

} // namespace

std::string_view CollectProductionFromQuarterAction::FindRefusal(const Params& params, Engine::DateTime timeStamp) const
{
    const QuarterPtr quarter = StoredQuarter(params);
    // A quarter that the model no longer holds is refused with the same message as one that isn't
    // ready.
    if (!quarter || !quarter->IsProductionCollectable(timeStamp))
        return "Quarter production is not collectable.";
    return {};
}

QuarterUpdates CollectProductionFromQuarterAction::UpdateModel(const Params& params, Engine::DateTime timeStamp)
{
    // Tests the same condition as FindRefusal on a fresh lookup, so if it no longer holds, nothing
    // is collected and the quarters are returned as they are.
    if (const QuarterPtr quarter = StoredQuarter(params); quarter && quarter->IsProductionCollectable(timeStamp))
        _cityProductionService.CollectProduction(quarter, timeStamp);
    return AllQuarters();
}

CollectFromQuarterRequest CollectProductionFromQuarterAction::CreateNetworkRequest(const Params& params) const
{
    Request request;
    request.set_quarter_definition_id(params.QuarterVO->DefinitionId());
    request.set_city_definition_id(params.CityVO->DefinitionId());
    return request;
}

} // namespace Zavrinto::Game
