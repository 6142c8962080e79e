/*
 * Answers questions about quest lines by joining the design, which gives the quests and the order
 * of their tasks, with the progressions in the model. Nothing is cached: each call reads the
 * model, the cities or a task handler afresh. A task without a stored progression has not been
 * opened, so the counts and the active quests pass over it. The returned pointers are the model's
 * own objects, so a change made through them is seen by every other holder.
 */
#include "game/features/quests/QuestlineDataProvider.h"

#include "game/design/definitions/QuestTaskDefinition.h"
#include "game/design/definitions/QuestlineDefinition.h"
#include "game/design/definitions/ResourceDefinition.h"
#include "game/design/definitions/ResourceTraits.h"
#include "game/features/city/CityVO.h"
#include "game/features/city/ICitiesDataProvider.h"
#include "game/features/quarter/QuarterVO.h"
#include "game/features/quests/IQuestlineModel.h"
#include "game/features/quests/tasks/QuestTaskHandlerResolver.h"
#include "game/shell/DPL.h"
#include "schema/gamedesign-enums.pb.h"
#include "schema/questline.pb.h"

namespace Zavrinto::Game {

using namespace Modules;

namespace {

/// Calls `visit(quest, progression)` for each task that has a progression, in the order of the design.
template <class Visit>
void ForEachProgression(const IQuestlineModel& model, const QuestlineDefinition& questline, Visit visit)
{
    // The walk follows the design and looks each task up by its id, so it works for a questline
    // that the model has not stored, as long as its tasks have progressions.
    for (const QuestComponentDefinition* quest : questline.Components) {
        for (const QuestTaskDefinition* task : quest->QuestTaskDefinitions) {
            if (const TaskProgressionPtr progression = model.GetTaskProgression(*task))
                visit(*quest, progression);
        }
    }
}

} // namespace

QuestlinePtr QuestlineDataProvider::GetQuestline(const QuestlineDefinition* questline) const
{
    return questline ? _model.GetQuestline(*questline) : nullptr;
}

ActiveQuests QuestlineDataProvider::GetActiveQuests(const QuestlineDefinition* questline) const
{
    const QuestlinePtr stored = GetQuestline(questline);
    // Without a stored quest line the result is empty, even if progressions of its tasks exist.
    if (!stored)
        return {};

    ActiveQuests active;
    // If the first task of a chain is COMPLETED and the second is OPEN, the slot gets the second.
    // Were several tasks of a slot uncollected, the last in design order would win.
    ForEachProgression(_model, *stored->Definition, [&](const auto& quest, const TaskProgressionPtr& progression) {
        if (progression->State != COMPLETED)
            active[quest.Slot] = progression;
    });
    return active;
}

int QuestlineDataProvider::GetAmountCompletedQuests(const QuarterVO& quarter) const
{
    const QuestlineDefinition* questline = quarter.PrestigeDefinition().QuestlineDefinition;
    if (!questline)
        return 0;

    int collected = 0;
    // A task that has reached its goal but is not yet collected does not count, because its state
    // is not COMPLETED.
    ForEachProgression(_model, *questline, [&](const auto&, const TaskProgressionPtr& progression) {
        if (progression->State == COMPLETED)
            ++collected;
    });
    return collected;
}

TaskProgressionPtr QuestlineDataProvider::GetTaskProgression(const QuestTaskDefinition& task) const
{
    return _model.GetTaskProgression(task);
}

const QuestTaskDefinition* QuestlineDataProvider::GetNextQuestTask(const QuestlineDefinition& questline,
                                                                   const QuestTaskDefinition& task) const
{
    for (const QuestComponentDefinition* quest : questline.Components) {
        const auto& chain = quest->QuestTaskDefinitions;
        // The task is found by address, not by id, so it must be the very object that the chain
        // holds. In a chain A, B, C, passing B gives C. Passing C, or a task of another quest
        // line, ends in null.
        const auto position = std::ranges::find(chain, &task);
        if (position != chain.end() && std::next(position) != chain.end())
            return *std::next(position);
    }
    return nullptr;
}

std::vector<TaskProgressionPtr> QuestlineDataProvider::GetActiveQuestProgressions(QuestTaskKind kind) const
{
    std::vector<TaskProgressionPtr> ofKind;
    // The result is a separate vector, so storing a new progression while going through it does
    // not disturb the loop.
    for (const TaskProgressionPtr& progression : _model.GetAllTaskProgressions()) {
        if (progression->TaskDefinition->Kind() == kind)
            ofKind.push_back(progression);
    }
    return ofKind;
}

QuarterPtr QuestlineDataProvider::GetQuarter(const QuestlineDefinition& questline) const
{
    for (const CityPtr& city : DPL::CitiesDataProvider().GetAllCities()) {
        for (const auto& [id, quarter] : city->Quarters) {
            // Definitions are compared by address. Only the present prestige level is looked at,
            // so a quest line of an earlier or later level finds no quarter.
            if (quarter->PrestigeDefinition().QuestlineDefinition == &questline)
                return quarter;
        }
    }
    return nullptr;
}

bool QuestlineDataProvider::IsQuestlineCompleted(const QuestlineDefinition* questline) const
{
    const QuestlinePtr stored = GetQuestline(questline);
    return stored && stored->State == COMPLETED;
}

bool QuestlineDataProvider::IsCurrentQuestlineCompletable() const
{
    // With no quarter selected the answer is false. If 5 tasks are required, 4 collected ones give
    // false and 5 give true.
    const QuarterPtr quarter = DPL::CitiesDataProvider().SelectedQuarter();
    return quarter &&
           GetAmountCompletedQuests(*quarter) >= quarter->PrestigeDefinition().GetRequiredQuestsAmountForCompletion();
}

bool QuestlineDataProvider::IsManagerUnlockOnlyReward(const ResourceChangesVO& reward) const
{
    // The size check must come first, since front() on an empty list is undefined. A second
    // resource or any idle resource makes it more than a manager unlock.
    if (!reward.IdleResources.empty() || reward.Resources.size() != 1)
        return false;
    const ResourceDefinition* resource = reward.Resources.front().ResourceDefinition;
    const auto* trait = resource ? resource->GetTrait<ManagerResourceTrait>() : nullptr;
    return trait && trait->Type == UNLOCK;
}

IdleNumber QuestlineDataProvider::GetInitialTaskProgress(const QuestlineDefinition& questline,
                                                         const QuestTaskDefinition& task) const
{
    const IQuestTaskHandler* handler = _handlerResolver.GetMatchingHandler(task);
    return handler ? handler->GetInitialValue(questline, task) : IdleNumber::Zero;
}

std::optional<IdleNumber> QuestlineDataProvider::GetCalculatedTaskTargetValue(const QuestlineDefinition& questline,
                                                                              const QuestTaskDefinition& task) const
{
    // Without a handler there is no calculated target, and the progression then uses the value
    // from the design.
    const IQuestTaskHandler* handler = _handlerResolver.GetMatchingHandler(task);
    return handler ? handler->GetCalculatedTargetValue(questline, task) : std::nullopt;
}

} // namespace Zavrinto::Game
