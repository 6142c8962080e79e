/*
 * Applies the survey's reward to the local model and creates the request that goes with it.
 */
#include "game/features/survey/GetSurveyRewardAction.h"

#include "game/features/resources/IResourceChangesService.h"
#include "schema/empty.pb.h"

namespace Zavrinto::Game {

QuarterUpdates GetSurveyRewardAction::UpdateModel(const Params& params, Engine::DateTime)
{
    _resourceChangesService.HandleWithoutLootFeedback(params.ResourceChangesVO, nullptr);
    return AllQuarters();
}

// The request has no content, so the amount of the reward is not sent.
EmptyRequest GetSurveyRewardAction::CreateNetworkRequest(const Params&) const
{
    return {};
}

} // namespace Zavrinto::Game
