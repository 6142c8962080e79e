/*
 * Runs the quest lines kept in the player's state. Opening a stage adds a line with the first task
 * of each quest; collecting a task pays it, marks it completed and opens the one after it, until
 * enough are collected and the line becomes completable. A line is tied to its quarter only
 * through the definition of the quarter's current stage, so it must be closed before the quarter
 * moves on to another stage. Startup gets a filled-in copy, and the stored lines stay as they are.
 */
#include "server/ledger/Questlines.h"

#include "game/design/definitions/QuarterDefinition.h"
#include "game/design/definitions/QuestTaskDefinition.h"
#include "game/design/definitions/QuestlineDefinition.h"
#include "server/ledger/QuestProgress.h"

namespace Zavrinto::Server {

using namespace Game;

namespace {

// For callers that cannot go on without a quest line; Open and Close read the pointer themselves,
// since a stage may have none.
const QuestlineDefinition& DefinitionOf(const Player& player, const QuarterDTO& quarter)
{
    return Found(player.StageOf(quarter).QuestlineDefinition, "The quarter's quest line");
}

QuestlineDTO& LineOf(Player& player, const QuarterDTO& quarter)
{
    const std::string& id = DefinitionOf(player, quarter).DefinitionId;
    for (QuestlineDTO& line : *player.State.Quests.mutable_questlines()) {
        if (line.definition().id() == id)
            return line;
    }
    throw Refusal(NOT_FOUND, "The quest line is not running.");
}

TaskProgressionDTO& OpenProgressionOf(QuestlineDTO& line, const std::string& taskId)
{
    for (TaskProgressionDTO& progression : *line.mutable_progress()) {
        // Collected tasks stay in the line, so skipping them is what refuses a second reward for
        // the same task.
        if (progression.task_definition().definition_id() == taskId && progression.state() != COMPLETED)
            return progression;
    }
    throw Refusal(NOT_ALLOWED, "The task is not open.");
}

// Searches by address, so `task` must be the quest line's own object, as FindTask returns it. With
// quests [a1, a2] and [b1], a2 follows a1, and nothing follows a2 or b1.
const QuestTaskDefinition* TaskAfter(const QuestlineDefinition& questline, const QuestTaskDefinition& task)
{
    for (const QuestComponentDefinition* quest : questline.Components) {
        const auto& tasks = quest->QuestTaskDefinitions;
        const auto found = std::ranges::find(tasks, &task);
        if (found != tasks.end() && std::next(found) != tasks.end())
            return *std::next(found);
    }
    return nullptr;
}

} // namespace

void Questlines::Open(Player& player, const QuarterDTO& quarter)
{
    const QuestlineDefinition* questline = player.StageOf(quarter).QuestlineDefinition;
    if (!questline)
        return;

    // Does not look for a line with the same id, so a stage is to be opened once.
    QuestlineDTO& line = *player.State.Quests.add_questlines();
    line.mutable_definition()->set_id(questline->DefinitionId);
    for (const QuestComponentDefinition* quest : questline->Components) {
        // A quest without tasks is skipped, as it has no front to read.
        if (!quest->QuestTaskDefinitions.empty())
            *line.add_progress() = QuestProgress::Start(player, quarter, *quest->QuestTaskDefinitions.front());
    }
}

void Questlines::Close(Player& player, const QuarterDTO& quarter)
{
    const QuestlineDefinition* questline = player.StageOf(quarter).QuestlineDefinition;
    EraseIf(*player.State.Quests.mutable_questlines(),
            [&](const QuestlineDTO& line) { return questline && line.definition().id() == questline->DefinitionId; });
}

QuarterDTO& Questlines::QuarterOf(Player& player, const std::string& questlineId)
{
    QuarterDTO* quarter = player.UnfinishedQuarter();
    // Only the unfinished quarter is looked at, so the line of a completed one is refused as well.
    if (!quarter || DefinitionOf(player, *quarter).DefinitionId != questlineId)
        throw Refusal(NOT_FOUND, "The quest line is not running.");
    return *quarter;
}

void Questlines::CollectTask(Player& player, QuarterDTO& quarter, const std::string& taskId)
{
    // Everything that can refuse the task comes before the first change, so a refusal leaves the
    // player as it was.
    const QuestlineDefinition& questline = DefinitionOf(player, quarter);
    const QuestTaskDefinition& task = Found(QuestProgress::FindTask(questline, taskId), "The task");
    QuestlineDTO& line = LineOf(player, quarter);
    TaskProgressionDTO& progression = OpenProgressionOf(line, taskId);
    if (!QuestProgress::IsReached(player, progression, task))
        throw Refusal(NOT_FINISHED, "The task is not done yet.");

    // The reward, and whatever else was earned until now, must not count for the next task.
    player.Apply(task.ResourceChanges, &quarter);
    player.AdoptReportedCurrency();
    // Must be set before the count below, which would otherwise miss this task.
    progression.set_state(COMPLETED);

    // Started only now, so that its progress is measured with the reward already in place.
    if (const QuestTaskDefinition* next = TaskAfter(questline, task))
        *line.add_progress() = QuestProgress::Start(player, quarter, *next);
    if (HasEnoughTasksCollected(player, quarter))
        line.set_state(COMPLETABLE);
}

bool Questlines::HasEnoughTasksCollected(Player& player, const QuarterDTO& quarter)
{
    // Counts over all quests of the line together: with 5 required, 3 from one quest and 2 from
    // another are enough.
    const auto collected =
        std::ranges::count(LineOf(player, quarter).progress(), COMPLETED, &TaskProgressionDTO::state);
    return collected >= player.StageOf(quarter).GetRequiredQuestsAmountForCompletion();
}

QuestlinesPush Questlines::ForStartup(const Player& player)
{
    QuestlinesPush push;
    for (const QuestlineDTO& stored : player.State.Quests.questlines()) {
        const QuestlineDefinitionDTO* message = player.Catalogue().FindQuestlineMessage(stored.definition().id());
        // A line that the design no longer has is left out of the push but stays in the player's
        // state.
        if (!message)
            continue;

        const auto& questline = player.Catalogue().Get<QuestlineDefinition>(message->id());
        QuestlineDTO& line = *push.add_questlines();
        // The copy comes first, as it would overwrite the whole definition put in place of the
        // stored one.
        line = stored;
        *line.mutable_definition() = *message;
        // Drops the tasks from the copy only; their stored progress is kept.
        EraseIf(*line.mutable_progress(), [&](const TaskProgressionDTO& progression) {
            return !QuestProgress::FindTask(questline, progression.task_definition().definition_id());
        });
    }
    return push;
}

} // namespace Zavrinto::Server
