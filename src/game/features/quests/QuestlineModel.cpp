/*
 * Keeps quest lines by definition id and task progressions in a list searched by task id. Storing
 * a progression replaces or appends it, updates two sets of ids that detect the moment of
 * completion, and only then publishes. Subscribers therefore read the new state, and one that
 * stores the same task again cannot trigger a second completion message.
 */
#include "game/features/quests/QuestlineModel.h"

#include "engine/core/Exceptions.h"
#include "game/design/definitions/QuestTaskDefinition.h"
#include "game/design/definitions/QuestlineDefinition.h"
#include "game/features/quarter/QuarterVO.h"
#include "game/features/quests/QuestlineMessages.h"
#include "schema/questline.pb.h"

namespace Zavrinto::Game {

using namespace Engine;

namespace {

const std::string& TaskId(const TaskProgressionPtr& progression)
{
    return progression->TaskDefinition->DefinitionId;
}

} // namespace

void QuestlineModel::SetQuestline(const QuestlineDefinition& definition, QuestlinePtr questline)
{
    _questlines[definition.DefinitionId] = std::move(questline);
}

QuestlinePtr QuestlineModel::GetQuestline(const QuestlineDefinition& definition) const
{
    const auto found = _questlines.find(definition.DefinitionId);
    return found == _questlines.end() ? nullptr : found->second;
}

void QuestlineModel::UpdateQuestTaskProgression(TaskProgressionPtr taskProgression)
{
    // Taken before the pointer is moved away. The reference stays valid because the progression
    // only points to its definition and does not own it.
    const QuestTaskDefinition& task =
        Require(Require(taskProgression, "The progression").TaskDefinition, "The progression's task");
    const auto stored = std::ranges::find(_taskProgressions, task.DefinitionId, TaskId);
    // Replacing in place keeps the order of first storage that GetAllTaskProgressions promises.
    if (stored == _taskProgressions.end())
        _taskProgressions.push_back(std::move(taskProgression));
    else
        *stored = std::move(taskProgression);
    const bool hasCompleted = NoteProgress(*GetTaskProgression(task));
    _messageHubService.Publish(QuestlineMessages::QuestTaskUpdatedMessage{.QuestTaskDefinition = &task});
    if (hasCompleted)
        _messageHubService.Publish(QuestlineMessages::QuestTaskCompletedMessage{.QuestlineTask = &task});
}

// With a target of 10, storing 4 puts the id among those short of the goal, and storing 10 moves
// it to the completed ones and returns true. Storing 12 returns false, as the id is no longer
// short. After a drop to 8, reaching 10 again also returns false, because the id is already among
// the completed.
bool QuestlineModel::NoteProgress(const TaskProgressionVO& progression)
{
    const std::string& id = progression.TaskDefinition->DefinitionId;
    if (progression.State == COMPLETED) {
        _tasksShortOfGoal.erase(id);
        return false;
    }
    if (!progression.IsGoalReached()) {
        _tasksShortOfGoal.insert(id);
        return false;
    }
    // A task first seen at its goal reached it before: at an earlier session, or as it opened.
    return _tasksShortOfGoal.erase(id) > 0 && _completedTasks.insert(id).second;
}

TaskProgressionPtr QuestlineModel::GetTaskProgression(const QuestTaskDefinition& task) const
{
    const auto stored = std::ranges::find(_taskProgressions, task.DefinitionId, TaskId);
    return stored == _taskProgressions.end() ? nullptr : *stored;
}

void QuestlineModel::SetQuestlineState(const QuestlineDefinition& definition, QuestStateDTO state)
{
    const QuestlinePtr questline = GetQuestline(definition);
    Require(questline, "The quest line").State = state;
}

void QuestlineModel::Invalidate()
{
    _questlines.clear();
    _taskProgressions.clear();
    _tasksShortOfGoal.clear();
    _completedTasks.clear();
}

void QuestlineModel::ClearQuestlinesForCompletedQuarter(const QuarterVO& quarter)
{
    const QuestlineDefinition* questline = quarter.PrestigeDefinition().QuestlineDefinition;
    if (!questline)
        return;
    std::erase_if(_taskProgressions, [&](const TaskProgressionPtr& progression) {
        if (!questline->ContainsQuestTask(*progression->TaskDefinition))
            return false;
        // Both ids must go too, or the task's completion would not be announced when the same
        // quest line is played again.
        _tasksShortOfGoal.erase(TaskId(progression));
        _completedTasks.erase(TaskId(progression));
        return true;
    });
    _questlines.erase(questline->DefinitionId);
}

} // namespace Zavrinto::Game
