/*
 * Moves a quarter to its next prestige level and describes that step in a network request. The
 * checks look at the next level's definition, while the update raises the level first and then
 * reads the definition that has become current. Pending production is collected before the reset,
 * and the quarter is handed to the quarter service once its new state is complete.
 */
#include "game/features/quarter/PrestigeQuarterAction.h"

#include "game/features/city/CityVO.h"
#include "game/features/production/ICityProductionService.h"
#include "game/features/quarter/IQuarterDataProvider.h"
#include "game/features/quarter/IQuarterService.h"
#include "game/features/quarter/QuarterVO.h"
#include "game/features/quests/IQuestlineService.h"
#include "game/features/resources/IResourceChangesService.h"
#include "game/shell/DPL.h"
#include "schema/quarter.pb.h"

namespace Zavrinto::Game {

std::string_view PrestigeQuarterAction::FindRefusal(const Params& params, Engine::DateTime) const
{
    const IQuarterDataProvider& quarters = DPL::QuarterDataProvider();
    // Null when there is no further level, which has to be ruled out before the cost and level
    // checks dereference it.
    const QuarterPrestigeDefinition* next = params.QuarterVO->GetNextPrestigeDefinition();
    if (!next)
        return ActionErrors::DefinitionNotFound;
    // Cost comes before level, so a player who lacks both is told about the resources.
    if (!quarters.HasEnoughCurrencyToBuild(*next))
        return ActionErrors::NotEnoughResources;
    if (!quarters.IsLevelEnoughToBuild(*next))
        return ActionErrors::LevelTooLow;
    if (params.QuarterVO->PrestigeLevel == quarters.MaxPrestigeLevel())
        return "Already at max level.";
    // This also catches the quarter itself when it is the unfinished one in the default city.
    if (quarters.GetNotCompletedQuarter())
        return ActionErrors::PreviousQuarterIncomplete;
    return {};
}

QuarterUpdates PrestigeQuarterAction::UpdateModel(const Params& params, Engine::DateTime timeStamp)
{
    const IQuarterDataProvider& quarters = DPL::QuarterDataProvider();
    const QuarterPtr quarter = params.QuarterVO;
    // Has to come before the reset: clearing the buildings and moving the collection time to now
    // would lose what has been produced so far.
    if (const QuarterPtr stored = quarters.GetQuarter(*quarter->QuarterDefinition);
        stored && stored->IsProductionCollectable(timeStamp))
        _cityProductionService.CollectProduction(stored, timeStamp);

    quarter->Buildings.clear();
    // Raised before the calls below, because PrestigeDefinition() must already give the new level
    // for both the opening resources and the cost. Going from level 1 to 2 pays for level 2.
    quarter->PrestigeLevel += 1;
    quarter->CurrentState = PRESTIGING;
    // Zeroed before the opening resources are handled, as doing it later would wipe anything they
    // add to this balance.
    quarter->IdleResource.Amount = Modules::IdleNumber::Zero;
    quarter->LastProductionCollected = timeStamp;
    // The new level opens with these before its quests do, as they are no income.
    _resourceChangesService.Handle(quarter->PrestigeDefinition().InitialQuarterResources, quarter);
    _questlineService.UnlockQuestline(*quarter);

    _resourceChangesService.Handle(quarters.GetBuildCosts(quarter->PrestigeDefinition()), nullptr);
    _quarterService.HandlePrestigeQuarterResponse(quarter);
    return AllQuarters();
}

PrestigeQuarterRequest PrestigeQuarterAction::CreateNetworkRequest(const Params& params) const
{
    Request request;
    request.set_prestige_definition_id(params.QuarterPrestigeDefinition->DefinitionId);
    request.set_quarter_definition_id(params.QuarterVO->DefinitionId());
    request.set_city_definition_id(params.CityVO->DefinitionId());
    return request;
}

} // namespace Zavrinto::Game
