#include "game/features/quests/QuestlineModel.h"

#include "engine/core/Exceptions.h"
#include "game/design/definitions/QuestTaskDefinition.h"
#include "game/design/definitions/QuestlineDefinition.h"
#include "game/features/quarter/QuarterVO.h"
#include "game/features/quests/QuestlineMessages.h"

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
    const QuestTaskDefinition& task =
        Require(Require(taskProgression, "The progression").TaskDefinition, "The progression's task");
    const auto stored = std::ranges::find(_taskProgressions, task.DefinitionId, TaskId);
    if (stored == _taskProgressions.end())
        _taskProgressions.push_back(std::move(taskProgression));
    else
        *stored = std::move(taskProgression);
    _messageHubService.Publish(QuestlineMessages::QuestTaskUpdatedMessage{.QuestTaskDefinition = &task});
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
}

void QuestlineModel::ClearQuestlinesForCompletedQuarter(const QuarterVO& quarter)
{
    const QuestlineDefinition* questline = quarter.PrestigeDefinition().QuestlineDefinition;
    if (!questline)
        return;
    std::erase_if(_taskProgressions, [&](const TaskProgressionPtr& progression) {
        return questline->ContainsQuestTask(*progression->TaskDefinition);
    });
    _questlines.erase(questline->DefinitionId);
}

} // namespace Zavrinto::Game
