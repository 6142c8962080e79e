#pragma once

#include "server/ledger/Player.h"

/// Measures quest tasks as the client's task handlers do. The client reports no progress and keeps none, so this is
/// what it resumes from.
namespace Zavrinto::Server::QuestProgress {

/// A new task of the quarter's quest line, with the progress it starts at and, when it is dynamic, its target.
TaskProgressionDTO Start(const Player& player, const QuarterDTO& quarter, const Game::QuestTaskDefinition& task);
/// Whether the task may be collected.
bool IsReached(const Player& player, const TaskProgressionDTO& progression, const Game::QuestTaskDefinition& task);
/// Null when the quest line has no such task.
const Game::QuestTaskDefinition* FindTask(const Game::QuestlineDefinition& questline, std::string_view taskId);

/// `quarter` is null for a resource of the whole player.
void OnResourceChanged(Player& player, const Game::ResourceDefinition& resource, Modules::IdleNumber change,
                       const QuarterDTO* quarter);
/// Placing is a rise from level 0.
void OnBuildingRaised(Player& player, const QuarterDTO& quarter, const Game::BuildingDefinition& building,
                      int fromLevel, int toLevel);
void OnBuildingAutomated(Player& player, const QuarterDTO& quarter, const Game::BuildingDefinition& building);
/// Unlocking is a rise by one level.
void OnManagerRaised(Player& player, const Game::ManagerDefinition& manager, int levels);

} // namespace Zavrinto::Server::QuestProgress
