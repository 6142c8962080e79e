/*
 * Measures building tasks in two steps: a starting value read from the buildings that stand in the
 * quarter now, and a change worked out from each message that follows. The base class adds the
 * changes to the stored progress, so a handler's change has to be in the unit of its starting
 * value, be it milestones, buildings or levels. The helpers look up the quarter or building for
 * the first step, and filter messages by building and quest line for the second. Where the quarter
 * or building is missing, the starting value is zero.
 */
#include "game/features/quests/tasks/BuildingTaskHandlers.h"

#include "game/features/building/BuildingVO.h"
#include "game/features/quarter/QuarterVO.h"

namespace Zavrinto::Game {

using namespace Modules;

namespace {

// Returns its own list, empty without a quarter, so callers can loop over the result directly.
std::vector<BuildingPtr> BuildingsOf(const QuestlineDefinition& questline)
{
    const QuarterPtr quarter = DPL::QuestlineDataProvider().GetQuarter(questline);
    return quarter ? quarter->Buildings : std::vector<BuildingPtr>();
}

BuildingPtr FindBuilding(const QuestlineDefinition& questline, const BuildingTaskDefinition& task)
{
    const QuarterPtr quarter = DPL::QuestlineDataProvider().GetQuarter(questline);
    return quarter && task.BuildingDefinition ? quarter->GetBuildingForBuildingId(*task.BuildingDefinition) : nullptr;
}

bool QuarterHasTask(const QuarterPtr& quarter, const QuestTaskDefinition& task)
{
    return quarter && QuestlineContainsTask(&quarter->PrestigeDefinition(), task);
}

// For messages that name a slot: the slot must hold the task's building, and the quarter's current
// prestige level must own the task. The same building in another quarter therefore changes
// nothing.
bool Concerns(const QuarterPtr& quarter, const BuildingSlotDefinition* slot, const BuildingTaskDefinition& task)
{
    return slot && slot->BuildingDefinition == task.BuildingDefinition && QuarterHasTask(quarter, task);
}

bool Concerns(const BuildingMessages::BuildingLevelChangedMessage& message, const BuildingTaskDefinition& task)
{
    return message.BuildingDefinition == task.BuildingDefinition &&
           QuestlineContainsTask(message.PrestigeDefinition, task);
}

/// `targetMilestone` counts from 1.
bool Reaches(const BuildingMilestoneDefinition* milestone, int targetMilestone)
{
    // Index counts from 0, hence the added 1: index 2 is the third milestone, which reaches a
    // target of 3 but not of 4. Having no milestone reaches no target.
    return milestone && milestone->Index + 1 >= targetMilestone;
}

IdleNumber OneIf(bool condition)
{
    return condition ? IdleNumber::One : IdleNumber::Zero;
}

} // namespace

IdleNumber AchieveBuildingMilestoneTaskAbsoluteHandler::GetInitialValueInternal(const QuestlineDefinition& questline,
                                                                                const Task& task) const
{
    const BuildingPtr building = FindBuilding(questline, task);
    return IdleNumber(building ? building->GetCurrentMilestoneCount() : 0);
}

IdleNumber AchieveBuildingMilestoneTaskAbsoluteHandler::GetTaskProgressChange(const Message& message,
                                                                              const Task& task) const
{
    // The change is added whole, so a MilestoneChange of 2 moves the progress by 2 and keeps it in
    // step with the count taken at the start.
    return IdleNumber(Concerns(message.Quarter, message.BuildingSlotDefinition, task) ? message.MilestoneChange : 0);
}

IdleNumber AchieveBuildingsMilestoneTaskAbsoluteHandler::GetInitialValueInternal(const QuestlineDefinition& questline,
                                                                                 const Task& task) const
{
    return IdleNumber(std::ranges::count_if(BuildingsOf(questline), [&](const BuildingPtr& building) {
        return Reaches(building->BuildingDefinition->GetCurrentMilestone(building->Level), task.TargetMilestone);
    }));
}

// Only the step across the target counts. With a target of 3, going from index 1 to index 4 gives
// 1, and a later step from index 4 to 5 gives 0, because the building was already counted.
IdleNumber AchieveBuildingsMilestoneTaskAbsoluteHandler::GetTaskProgressChange(const Message& message,
                                                                               const Task& task) const
{
    // One building, however many milestones its upgrade has passed.
    return OneIf(QuarterHasTask(message.Quarter, task) &&
                 !Reaches(message.PreviousBuildingMilestoneDefinition, task.TargetMilestone) &&
                 Reaches(message.NewBuildingMilestoneDefinition, task.TargetMilestone));
}

IdleNumber AutomateBuildingTaskAbsoluteHandler::GetInitialValueInternal(const QuestlineDefinition& questline,
                                                                        const Task& task) const
{
    const BuildingPtr building = FindBuilding(questline, task);
    return OneIf(building && building->Production.Automated);
}

IdleNumber AutomateBuildingTaskAbsoluteHandler::GetTaskProgressChange(const Message& message, const Task& task) const
{
    // The arrival of the message is enough here; the Automated flag is read only for the starting
    // value.
    return OneIf(Concerns(message.Quarter, message.BuildingSlotDefinition, task));
}

IdleNumber HaveBuildingTaskAbsoluteHandler::GetInitialValueInternal(const QuestlineDefinition& questline,
                                                                    const Task& task) const
{
    return OneIf(FindBuilding(questline, task) != nullptr);
}

IdleNumber HaveBuildingTaskAbsoluteHandler::GetTaskProgressChange(const Message& message, const Task& task) const
{
    return OneIf(Concerns(message, task));
}

IdleNumber UpgradeBuildingTaskAbsoluteHandler::GetInitialValueInternal(const QuestlineDefinition& questline,
                                                                       const Task& task) const
{
    const BuildingPtr building = FindBuilding(questline, task);
    return IdleNumber(building ? building->Level : 0);
}

IdleNumber UpgradeBuildingTaskAbsoluteHandler::GetTaskProgressChange(const Message& message, const Task& task) const
{
    // A task that starts at level 4 stands at 6 after a LevelChange of 2.
    return IdleNumber(Concerns(message, task) ? message.LevelChange : 0);
}

IdleNumber UpgradeBuildingsTaskAbsoluteHandler::GetInitialValueInternal(const QuestlineDefinition& questline,
                                                                        const Task&) const
{
    // Adds up in 64 bits and converts once at the end: levels 3, 5 and 10 start the task at 18.
    std::int64_t levels = 0;
    for (const BuildingPtr& building : BuildingsOf(questline))
        levels += building->Level;
    return IdleNumber(levels);
}

IdleNumber UpgradeBuildingsTaskAbsoluteHandler::GetTaskProgressChange(const Message& message, const Task& task) const
{
    // There is no check of the building, since an upgrade of whichever one in the quest line's
    // quarter adds to the sum.
    return IdleNumber(QuestlineContainsTask(message.PrestigeDefinition, task) ? message.LevelChange : 0);
}

} // namespace Zavrinto::Game
