#pragma once

#include "game/features/buffs/BuffVO.h"
#include "server/ledger/Player.h"

namespace Zavrinto::Game {
class BuffQuery;
}

/// A player's buffs, made from the ledger in the way the client makes them.
namespace Zavrinto::Server::Buffs {

/// What the client cannot make again at startup: the buffs of structures, and a running boost.
BuffPush ForStartup(const Player& player);
/// Those that answer the query at the time of the action, in the order they apply.
std::vector<Game::BuffImpactVO> Impacts(const Player& player, const Game::BuffQuery& query);
/// The same at another time, for which only the running boost can differ.
std::vector<Game::BuffImpactVO> Impacts(const Player& player, const Game::BuffQuery& query, Engine::DateTime at);
/// When the running boost ends, or nothing when none runs at `at`.
std::optional<Engine::DateTime> BoostEnd(const Player& player, Engine::DateTime at);
/// Starts the ad's income boost, or adds to what remains of it.
void ExtendBoost(Player& player, const Game::AdDefinition& ad);

} // namespace Zavrinto::Server::Buffs
