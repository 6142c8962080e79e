#pragma once

#include "server/ledger/Player.h"

/// The quest line of a quarter's current stage, from its first tasks to its end.
namespace Zavrinto::Server::Questlines {

/// Opens the first task of each quest. A stage without quests gets nothing.
void Open(Player& player, const QuarterDTO& quarter);
void Close(Player& player, const QuarterDTO& quarter);

/// The unfinished quarter whose quest line this is. Refuses when there is none.
QuarterDTO& QuarterOf(Player& player, const std::string& questlineId);
/// Pays the reward and opens the next task of the same quest. Refuses a task that is not open or not reached.
void CollectTask(Player& player, QuarterDTO& quarter, const std::string& taskId);
bool HasEnoughTasksCollected(Player& player, const QuarterDTO& quarter);

/// With each quest line's whole definition, and without tasks that the design no longer has.
QuestlinesPush ForStartup(const Player& player);

} // namespace Zavrinto::Server::Questlines
