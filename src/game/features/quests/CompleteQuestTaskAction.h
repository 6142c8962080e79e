#pragma once

#include "engine/container/Inject.h"
#include "game/features/actions/AbstractAction.h"

class CompleteQuestTaskRequest;

namespace Zavrinto::Game {

class IQuestlineModel;
class IQuestlineService;

struct CompleteQuestTaskActionParams {
    const Game::QuestlineDefinition* QuestlineDefinition = nullptr;
    const Game::QuestTaskDefinition* QuestTaskDefinition = nullptr;
};

/// Collects a task and opens the next of its quest. It checks no progress and pays no reward: the quest dialogs do
/// both.
class CompleteQuestTaskAction final : public AbstractAction<CompleteQuestTaskRequest, CompleteQuestTaskActionParams> {
    QuarterUpdates UpdateModel(const Params& params, Engine::DateTime timeStamp) override;
    Request CreateNetworkRequest(const Params& params) const override;

    Engine::Inject<IQuestlineModel> _questlineModel;
    Engine::Inject<IQuestlineService> _questlineService;
};

} // namespace Zavrinto::Game
