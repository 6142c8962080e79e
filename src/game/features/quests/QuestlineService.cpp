/*
 * Carries changes to the quest lines into the model, while the figures it needs, such as initial
 * progress and collected tasks, come back through the data provider from DPL. Single updates,
 * batches and newly opened tasks take the same path, so each progression is stored and announced
 * in the same way.
 */
#include "game/features/quests/QuestlineService.h"

#include "engine/core/Exceptions.h"
#include "game/design/definitions/QuestTaskDefinition.h"
#include "game/design/definitions/QuestlineDefinition.h"
#include "game/features/quarter/QuarterVO.h"
#include "game/features/quests/IQuestlineDataProvider.h"
#include "game/features/quests/IQuestlineModel.h"
#include "game/shell/DPL.h"
#include "schema/questline.pb.h"

namespace Zavrinto::Game {

using namespace Engine;

// A task that is not dynamic gets no calculated target, so its target stays the value from the
// design.
TaskProgressionPtr CreateOpenTaskProgression(const QuestlineDefinition& questline, const QuestTaskDefinition& task)
{
    const IQuestlineDataProvider& quests = DPL::QuestlineDataProvider();
    return std::make_shared<TaskProgressionVO>(TaskProgressionVO{
        .TaskDefinition = &task,
        .Progress = quests.GetInitialTaskProgress(questline, task),
        .CalculatedTargetValue = task.IsDynamic() ? quests.GetCalculatedTaskTargetValue(questline, task) : std::nullopt,
        .State = OPEN,
    });
}

void QuestlineService::HandleUpdateChangedQuestlines(const std::vector<QuestlinePtr>& changedQuestlines)
{
    // A quest line without a definition throws, and those before it in the list remain stored.
    for (const QuestlinePtr& questline : changedQuestlines)
        _model.SetQuestline(Require(questline->Definition, "The quest line's definition"), questline);
}

void QuestlineService::UpdateQuestTaskProgressions(const std::vector<TaskProgressionPtr>& taskProgressions)
{
    // Stored and announced one by one, so a subscriber to the first message still finds the old
    // values of the later ones.
    for (const TaskProgressionPtr& progression : taskProgressions)
        UpdateQuestTaskProgression(progression);
}

void QuestlineService::UpdateQuestTaskProgression(TaskProgressionPtr taskProgression)
{
    _model.UpdateQuestTaskProgression(std::move(taskProgression));
}

void QuestlineService::UpdateQuestlineCompletableState(const QuestlineDefinition& questline)
{
    const IQuestlineDataProvider& quests = DPL::QuestlineDataProvider();
    const QuarterPtr quarter = quests.GetQuarter(questline);
    const int collected = quests.GetAmountCompletedQuests(Require(quarter, "The quest line's quarter"));
    // With 3 required, 2 collected tasks leave the state as it is and 3 make it COMPLETABLE.
    if (collected >= quarter->PrestigeDefinition().GetRequiredQuestsAmountForCompletion())
        _model.SetQuestlineState(questline, COMPLETABLE);
}

void QuestlineService::UnlockQuestline(const QuarterVO& quarter)
{
    const QuestlineDefinition* questline = quarter.PrestigeDefinition().QuestlineDefinition;
    if (!questline)
        return;

    // Stored before its tasks, because their messages go out at once and GetActiveQuests returns
    // nothing for a quest line that is not stored.
    _model.SetQuestline(*questline, std::make_shared<QuestlineVO>(QuestlineVO{OPEN, questline}));
    for (const QuestComponentDefinition* quest : questline->Components) {
        // A quest without tasks is skipped, as front() needs one. A task that opens at its goal
        // sends no completion message.
        if (!quest->QuestTaskDefinitions.empty())
            UpdateQuestTaskProgression(CreateOpenTaskProgression(*questline, *quest->QuestTaskDefinitions.front()));
    }
}

} // namespace Zavrinto::Game
