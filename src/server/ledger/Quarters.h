#pragma once

#include "server/ledger/Player.h"

/// The life of a quarter: built, completed, paying city income, and rebuilt at its next stage. Whether the player may
/// take a step is for the caller to check.
namespace Zavrinto::Server::Quarters {

/// An empty quarter at its first stage, which has cost nothing and has no quests yet.
QuarterDTO& Add(Player& player, const Game::QuarterDefinition& definition);
/// Opens the current stage's quest line, takes its cost and grants what it starts with.
void BeginStage(Player& player, QuarterDTO& quarter);
/// Pays the rewards of the quest line and of the construction, and starts the city income.
void Complete(Player& player, QuarterDTO& quarter);

/// What a complete quarter has earned since it was last collected.
std::int64_t CityIncomeDue(const Player& player, const QuarterDTO& quarter);
void CollectCityIncome(Player& player, QuarterDTO& quarter);

int MilestonesReached(const Game::BuildingDefinition& building, int level);

} // namespace Zavrinto::Server::Quarters
