/*
 * Marks a quest task as completed in the local model, opens the next one and builds the matching
 * server request. The updates run in order: the finished task, its successor, and then the quest
 * line's completable state, which comes after both progressions have changed.
 */
#include "game/features/quests/CompleteQuestTaskAction.h"

#include "engine/core/Exceptions.h"
#include "game/design/definitions/QuestTaskDefinition.h"
#include "game/design/definitions/QuestlineDefinition.h"
#include "game/features/quests/IQuestlineDataProvider.h"
#include "game/features/quests/IQuestlineModel.h"
#include "game/features/quests/QuestlineService.h"
#include "game/shell/DPL.h"
#include "schema/questline.pb.h"

namespace Zavrinto::Game {

using namespace Engine;

QuarterUpdates CompleteQuestTaskAction::UpdateModel(const Params& params, DateTime)
{
    const QuestlineDefinition& questline = Require(params.QuestlineDefinition, "The quest line");
    const QuestTaskDefinition& task = Require(params.QuestTaskDefinition, "The task");
    const TaskProgressionPtr progression = DPL::QuestlineDataProvider().GetTaskProgression(task);

    // The quest line, the task and its progression are all required before this first change to
    // the model.
    Require(progression, "The task's progression").State = COMPLETED;
    _questlineService->UpdateQuestTaskProgression(progression);
    // The last task has no successor, so nothing is opened after it.
    if (const QuestTaskDefinition* next = DPL::QuestlineDataProvider().GetNextQuestTask(questline, task))
        _questlineModel->UpdateQuestTaskProgression(CreateOpenTaskProgression(questline, *next));
    _questlineService->UpdateQuestlineCompletableState(questline);
    return AllQuarters();
}

CompleteQuestTaskRequest CompleteQuestTaskAction::CreateNetworkRequest(const Params& params) const
{
    Request request;
    // Both definitions must be set, as they are dereferenced here without a check.
    request.set_questline_id(params.QuestlineDefinition->DefinitionId);
    request.set_quest_task_id(params.QuestTaskDefinition->DefinitionId);
    return request;
}

} // namespace Zavrinto::Game
