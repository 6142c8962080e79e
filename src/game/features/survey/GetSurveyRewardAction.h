/*
 * Declares the action that applies a survey's resource changes locally and creates its network
 * request.
 */
#pragma once

#include "game/features/actions/AbstractAction.h"
#include "game/features/resources/ResourceChangesVO.h"

class EmptyRequest;

namespace Zavrinto::Game {

class IResourceChangesService;

struct GetSurveyRewardActionParams {
    // Held by value, so the parameters own their copy. The Game:: prefix keeps the type apart from
    // the member of the same name.
    Game::ResourceChangesVO ResourceChangesVO;
};

/// Grants the reward for taking the survey.
class GetSurveyRewardAction final : public AbstractAction<EmptyRequest, GetSurveyRewardActionParams> {
public:
    explicit GetSurveyRewardAction(IResourceChangesService& resourceChangesService)
        : _resourceChangesService(resourceChangesService)
    {}

private:
    QuarterUpdates UpdateModel(const Params& params, Engine::DateTime timeStamp) override;
    Request CreateNetworkRequest(const Params& params) const override;

    // Not owned; the service must outlive the action.
    IResourceChangesService& _resourceChangesService;
};

} // namespace Zavrinto::Game
