/*
 * Turns the player's state, and changes to it, into the progress of quest tasks. A task that opens
 * starts with what already stands, such as building levels; after that each reported change is
 * turned into an amount per task, which Advance adds to the stored quest lines. Progress is a
 * running sum that is not measured again, so a change must be reported once, and only if the
 * task's start did not already hold it. Whether a task is reached is decided from that sum and a
 * target, except for idle currency.
 */
#include "server/ledger/QuestProgress.h"

#include "game/design/definitions/BuildingDefinition.h"
#include "game/design/definitions/ManagerDefinition.h"
#include "game/design/definitions/QuarterDefinition.h"
#include "game/design/definitions/QuestTaskDefinition.h"
#include "game/design/definitions/QuestlineDefinition.h"
#include "game/design/definitions/ResourceDefinition.h"
#include "game/design/definitions/ResourceTraits.h"
#include "game/features/buffs/BuffCalculation.h"
#include "game/network/converters/IdleNumberDtoConverter.h"
#include "game/network/wire/WireMessage.h"
#include "server/ledger/Buffs.h"
#include "server/ledger/Quarters.h"

namespace Zavrinto::Server {

using namespace Game;
using Modules::IdleNumber;
using Kind = QuestTaskKind;

namespace {

// What a task is about; null for a kind that names no such thing.
const BuildingDefinition* BuildingOf(const QuestTaskDefinition& task)
{
    // Null comes from a task of another class as well as from a building task that names no
    // building. Callers read it as no particular building, so such a task takes its share from all
    // of them.
    const auto* buildingTask = dynamic_cast<const BuildingTaskDefinition*>(&task);
    return buildingTask ? buildingTask->BuildingDefinition : nullptr;
}

const ManagerDefinition* ManagerOf(const QuestTaskDefinition& task)
{
    const auto* managerTask = dynamic_cast<const ManagerTaskDefinition*>(&task);
    return managerTask ? managerTask->ManagerDefinition : nullptr;
}

// Null equals no resource's address, so the comparisons in IsReached and OnResourceChanged pass
// over tasks that name none.
const ResourceDefinition* ResourceOf(const QuestTaskDefinition& task)
{
    const auto* resourceTask = dynamic_cast<const ResourceTaskDefinition*>(&task);
    return resourceTask ? resourceTask->ResourceDefinition : nullptr;
}

// The cast to a reference throws for any other class of task, so callers check the kind first.
// With a target of 2, one milestone is too few and three are enough; with a target of 0, a
// building still needs its first milestone.
bool ReachesTargetMilestone(const QuestTaskDefinition& task, int milestones)
{
    const int target = dynamic_cast<const AchieveBuildingsMilestoneTaskAbsoluteDefinition&>(task).TargetMilestone;
    return milestones > 0 && milestones >= target;
}

std::string TypeUrlOf(Kind kind)
{
    // The switch has no default, so a compiler that checks enum switches can point out a kind that
    // was added without its message type.
    switch (kind) {
    case Kind::AchieveBuildingMilestone: return Wire::TypeUrl<AchieveBuildingMilestoneTaskAbsoluteDTO>();
    case Kind::AchieveBuildingsMilestone: return Wire::TypeUrl<AchieveBuildingsMilestoneTaskAbsoluteDTO>();
    case Kind::AutomateBuilding: return Wire::TypeUrl<AutomateBuildingTaskAbsoluteDTO>();
    case Kind::HaveBuilding: return Wire::TypeUrl<HaveBuildingTaskAbsoluteDTO>();
    case Kind::UpgradeBuilding: return Wire::TypeUrl<UpgradeBuildingTaskAbsoluteDTO>();
    case Kind::UpgradeBuildings: return Wire::TypeUrl<UpgradeBuildingsTaskAbsoluteDTO>();
    case Kind::UpgradeManagerAbsolute: return Wire::TypeUrl<UpgradeManagerTaskAbsoluteDTO>();
    case Kind::UpgradeManagerRelative: return Wire::TypeUrl<UpgradeManagerTaskRelativeDTO>();
    case Kind::UpgradeManagers: return Wire::TypeUrl<UpgradeManagersTaskRelativeDTO>();
    case Kind::GetResource: return Wire::TypeUrl<GetResourceTaskRelativeDTO>();
    case Kind::GetDynamicResource: return Wire::TypeUrl<GetDynamicResourceTaskRelativeDTO>();
    case Kind::SpendResource: return Wire::TypeUrl<SpendResourceTaskRelativeDTO>();
    case Kind::GetManagerCards: return Wire::TypeUrl<GetManagerCardsTaskRelativeDTO>();
    }
    throw std::logic_error("The kind of task is not known.");
}

/// What a building that stands already adds to the start of a task.
int StartingShare(const QuestTaskDefinition& task, const BuildingDefinition& definition, const BuildingDTO& building)
{
    // A task that names a building ignores the others; one that names none goes on to count this
    // building too.
    if (BuildingOf(task) && BuildingOf(task) != &definition)
        return 0;

    const int milestones = Quarters::MilestonesReached(definition, building.level());
    switch (task.Kind()) {
    case Kind::AchieveBuildingMilestone: return milestones;
    case Kind::AchieveBuildingsMilestone: return ReachesTargetMilestone(task, milestones) ? 1 : 0;
    case Kind::AutomateBuilding: return building.production().automated() ? 1 : 0;
    case Kind::HaveBuilding: return 1;
    case Kind::UpgradeBuilding:
    case Kind::UpgradeBuildings: return building.level();
    // The kinds with a relative message type end here: they start at 0 and count only what happens
    // after they open.
    default: return 0;
    }
}

// The start of a task on a given manager is that manager's level; otherwise it is the sum of the
// buildings' shares. For an UpgradeBuildings task that names no building, buildings at levels 10
// and 5 give 15.
int StartingProgress(const Player& player, const QuarterDTO& quarter, const QuestTaskDefinition& task)
{
    if (task.Kind() == Kind::UpgradeManagerAbsolute && ManagerOf(task)) {
        // A manager the player does not have yet counts as level 0, and OnManagerRaised adds the
        // levels from there.
        const ManagerDTO* manager = FindById(player.State.Managers.managers(), ManagerOf(task)->DefinitionId);
        return manager ? manager->level() : 0;
    }

    // A task about one kind of building measures the first of them, as the client does.
    int progress = 0;
    for (const BuildingDTO& building : quarter.buildings()) {
        const auto& definition = player.Catalogue().Get<BuildingDefinition>(building.definition_id());
        progress += StartingShare(task, definition, building);
        // Definitions are compared by address, here and in the functions below, which relies on
        // tasks and catalogue sharing one object for each definition.
        if (BuildingOf(task) == &definition)
            break;
    }
    return progress;
}

/// Among the automated buildings, or among all while none is automated.
IdleNumber LargestProductionPerCycle(const Player& player, const QuarterDTO& quarter)
{
    const auto isAutomated = [](const BuildingDTO& building) { return building.production().automated(); };
    // Without this check a quarter with no automated building would have every building skipped.
    // With an automated building at 50 and a manual one at 200 the result is 50; with neither
    // automated it is 200.
    const bool automatedOnly = std::ranges::any_of(quarter.buildings(), isAutomated);
    const auto& quarterDefinition = player.Catalogue().Get<QuarterDefinition>(quarter.definition_id());

    IdleNumber largest;
    for (const BuildingDTO& building : quarter.buildings()) {
        if (automatedOnly && !isAutomated(building))
            continue;
        const auto& definition = player.Catalogue().Get<BuildingDefinition>(building.definition_id());
        const auto impacts =
            Buffs::Impacts(player, BuffQuery(INCOME_AMOUNT).Definition(definition).Definition(quarterDefinition));
        // Buffs are applied before comparing, as they can change which building is largest: 40
        // doubled by a buff beats an unbuffed 60.
        largest = IdleNumber::Max(
            largest, BuffCalculation::ApplyBuff(impacts, definition.GetProductionPerCycle(building.level())));
    }
    return largest;
}

/// Adds what `changeFor` gives to each uncollected task: of the quarter's quest line, or of all without a quarter.
void Advance(Player& player, const QuarterDTO* quarter, auto changeFor)
{
    // Changes the stored lines in place. `changeFor` may give an int or an IdleNumber, as the sum
    // below converts either.
    for (QuestlineDTO& line : *player.State.Quests.mutable_questlines()) {
        const auto* questline = player.Catalogue().Definitions().Get<QuestlineDefinition>(line.definition().id());
        // A line whose definition the catalogue lacks is passed over and keeps its progress. With
        // a quarter given, only the line of its current stage goes on.
        if (!questline || (quarter && player.StageOf(*quarter).QuestlineDefinition != questline))
            continue;

        for (TaskProgressionDTO& progression : *line.mutable_progress()) {
            const auto* task = QuestProgress::FindTask(*questline, progression.task_definition().definition_id());
            // A task that has reached its target but is not collected still counts on, so progress
            // can exceed the target.
            if (!task || progression.state() == COMPLETED)
                continue;
            const IdleNumber progress = IdleNumberDtoConverter::Convert(progression.progress());
            *progression.mutable_progress() = IdleNumberDtoConverter::Convert(progress + IdleNumber(changeFor(*task)));
        }
    }
}

} // namespace

// Takes the starting progress from the player as it is at the call, so anything that must not
// count for the task has to be applied before, and anything that must count reported afterwards.
TaskProgressionDTO QuestProgress::Start(const Player& player, const QuarterDTO& quarter,
                                        const QuestTaskDefinition& task)
{
    TaskProgressionDTO progression;
    progression.mutable_task_definition()->set_type(TypeUrlOf(task.Kind()));
    progression.mutable_task_definition()->set_definition_id(task.DefinitionId);
    *progression.mutable_progress() =
        IdleNumberDtoConverter::Convert(IdleNumber(StartingProgress(player, quarter, task)));
    // The target is worked out once and stored with the task, so later growth in production does
    // not move it. A largest production of 50 and a factor of 10 give a target of 500.
    if (task.Kind() == Kind::GetDynamicResource && task.IsDynamic()) {
        *progression.mutable_calculatedtargetvalue() =
            IdleNumberDtoConverter::Convert(LargestProductionPerCycle(player, quarter) * task.DynamicFactor);
    }
    return progression;
}

bool QuestProgress::IsReached(const Player& player, const TaskProgressionDTO& progression,
                              const QuestTaskDefinition& task)
{
    // Idle currency is the client's word, and our sum of it rounds differently.
    if (ResourceOf(task) == &player.Catalogue().IdleResource())
        return true;

    // A target stored by Start goes before the definition's fixed value. Meeting it exactly is
    // enough.
    const IdleNumber target = progression.has_calculatedtargetvalue()
                                  ? IdleNumberDtoConverter::Convert(progression.calculatedtargetvalue())
                                  : task.Value;
    return IdleNumberDtoConverter::Convert(progression.progress()) >= target;
}

// The result points to the quest line's own task object, which lets callers compare tasks by
// address.
const QuestTaskDefinition* QuestProgress::FindTask(const QuestlineDefinition& questline, std::string_view taskId)
{
    for (const QuestComponentDefinition* quest : questline.Components) {
        for (const QuestTaskDefinition* task : quest->QuestTaskDefinitions) {
            if (task->DefinitionId == taskId)
                return task;
        }
    }
    return nullptr;
}

void QuestProgress::OnResourceChanged(Player& player, const ResourceDefinition& resource, IdleNumber change,
                                      const QuarterDTO* quarter)
{
    // Splits the signed change so that neither part is negative: -30 gives 0 gained and 30 spent,
    // +20 gives 20 gained and 0 spent. Spending therefore never lowers the progress of a task that
    // counts gains.
    const IdleNumber gained = IdleNumber::Max(change, IdleNumber::Zero);
    const IdleNumber spent = IdleNumber::Abs(IdleNumber::Min(change, IdleNumber::Zero));
    Advance(player, quarter, [&](const QuestTaskDefinition& task) {
        // Comes before the comparison of resources, because a card task counts every resource with
        // this trait, whichever one it is.
        if (task.Kind() == Kind::GetManagerCards && resource.HasTrait<ManagerResourceTrait>())
            return gained;
        if (ResourceOf(task) != &resource)
            return IdleNumber::Zero;
        return task.Kind() == Kind::SpendResource ? spent : gained;
    });
}

// An upgrade from level 9 to 26 that passes a building's first two milestones adds 2 to an
// AchieveBuildingMilestone task, 1 to an AchieveBuildingsMilestone task with a target of 1, and 17
// to the upgrade tasks.
void QuestProgress::OnBuildingRaised(Player& player, const QuarterDTO& quarter, const BuildingDefinition& building,
                                     int fromLevel, int toLevel)
{
    // Placing a building never counts as reaching a milestone.
    const int before = Quarters::MilestonesReached(building, fromLevel > 0 ? fromLevel : toLevel);
    const int after = Quarters::MilestonesReached(building, toLevel);
    Advance(player, &quarter, [&](const QuestTaskDefinition& task) {
        if (BuildingOf(task) && BuildingOf(task) != &building)
            return 0;
        switch (task.Kind()) {
        case Kind::AchieveBuildingMilestone: return after - before;
        case Kind::AchieveBuildingsMilestone:
            // One building, however many milestones its upgrade has passed.
            return !ReachesTargetMilestone(task, before) && ReachesTargetMilestone(task, after) ? 1 : 0;
        case Kind::HaveBuilding: return 1;
        case Kind::UpgradeBuilding:
        // Placing at level 1 adds 1 here, which agrees with StartingShare counting the whole level
        // of a building that stands.
        case Kind::UpgradeBuildings: return toLevel - fromLevel;
        default: return 0;
        }
    });
}

void QuestProgress::OnBuildingAutomated(Player& player, const QuarterDTO& quarter, const BuildingDefinition& building)
{
    // Every call adds 1 to the tasks that name this building, so it is meant for the moment the
    // building becomes automated.
    Advance(player, &quarter, [&](const QuestTaskDefinition& task) {
        return task.Kind() == Kind::AutomateBuilding && BuildingOf(task) == &building ? 1 : 0;
    });
}

void QuestProgress::OnManagerRaised(Player& player, const ManagerDefinition& manager, int levels)
{
    // Managers belong to the player and not to a quarter, so all quest lines are searched.
    // UpgradeManagers counts the levels of any manager, the other manager tasks only those of the
    // one they name.
    Advance(player, nullptr, [&](const QuestTaskDefinition& task) {
        return task.Kind() == Kind::UpgradeManagers || ManagerOf(task) == &manager ? levels : 0;
    });
}

} // namespace Zavrinto::Server
