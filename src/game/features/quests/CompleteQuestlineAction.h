#pragma once

#include "engine/container/Inject.h"
#include "game/features/actions/AbstractAction.h"

class CompleteQuestlineRequest;

namespace Zavrinto::Game {

class IQuestlineModel;

struct CompleteQuestlineActionParams {
    const Game::QuestlineDefinition* QuestlineDefinition = nullptr;
};

/// Marks a quest line as completed. Completing its quarter is left to the quarter service.
class CompleteQuestlineAction final : public AbstractAction<CompleteQuestlineRequest, CompleteQuestlineActionParams> {
    QuarterUpdates UpdateModel(const Params& params, Engine::DateTime timeStamp) override;
    Request CreateNetworkRequest(const Params& params) const override;

    Engine::Inject<IQuestlineModel> _questlineModel;
};

} // namespace Zavrinto::Game
