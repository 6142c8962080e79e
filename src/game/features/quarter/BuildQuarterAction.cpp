/*
 * Decides whether a new quarter may be started, starts it in the local model and describes it in a
 * network request. The checks read the definition, as the quarter itself doesn't exist yet. The
 * update then creates it, gives it its opening resources, stores it through the quarter service
 * and charges the build cost.
 */
#include "game/features/quarter/BuildQuarterAction.h"

#include "game/features/city/CityVO.h"
#include "game/features/quarter/IQuarterDataProvider.h"
#include "game/features/quarter/IQuarterService.h"
#include "game/features/quarter/QuarterVO.h"
#include "game/features/resources/IResourceChangesService.h"
#include "game/features/resources/IResourceDataProvider.h"
#include "game/shell/DPL.h"
#include "schema/quarter.pb.h"

namespace Zavrinto::Game {

std::string_view BuildQuarterAction::FindRefusal(const Params& params, Engine::DateTime) const
{
    const IQuarterDataProvider& quarters = DPL::QuarterDataProvider();
    const QuarterDefinition& definition = *params.QuarterDefinition;
    if (!quarters.IsLevelEnoughToBuild(*definition.QuarterPrestigeDefinitions.at(0)))
        return ActionErrors::LevelTooLow;
    if (definition.RequiredQuarter) {
        const QuarterPtr required = quarters.GetQuarter(*definition.RequiredQuarter);
        // A required quarter that exists but is unfinished refuses the action just as a missing
        // one does. This is stricter than IsRequiredQuarterBuilt, which accepts either state.
        if (!required || !required->IsComplete())
            return ActionErrors::PreviousQuarterIncomplete;
    }
    if (quarters.GetNotCompletedQuarter())
        return "Other Quarter already under construction";
    return {};
}

QuarterUpdates BuildQuarterAction::UpdateModel(const Params& params, Engine::DateTime)
{
    const auto quarter = std::make_shared<QuarterVO>(*params.QuarterDefinition);
    quarter->CityDefinitionId = params.CityVO->DefinitionId();
    quarter->IdleResource.Definition = &DPL::ResourceDataProvider().GetIdleResourceDefinition();
    const QuarterPrestigeDefinition& level = quarter->PrestigeDefinition();
    // The quarter opens with these before its quests do, as they are no income.
    _resourceChangesService.HandleWithoutLootFeedback(level.InitialQuarterResources, quarter);
    // Comes after the opening resources, so that whoever hears of the new quarter finds them
    // already handled.
    _quarterService.HandleBuildQuarterResponse(quarter);

    // Null because the cost is not tied to a quarter, unlike the opening resources above.
    _resourceChangesService.HandleWithoutLootFeedback(DPL::QuarterDataProvider().GetBuildCosts(level), nullptr);
    return AllQuarters();
}

BuildQuarterRequest BuildQuarterAction::CreateNetworkRequest(const Params& params) const
{
    Request request;
    request.set_quarter_definition_id(params.QuarterDefinition->DefinitionId);
    request.set_city_definition_id(params.CityVO->DefinitionId());
    return request;
}

} // namespace Zavrinto::Game
