#pragma once

#include "server/ledger/Player.h"

/// The player's level.
namespace Zavrinto::Server::Levels {

/// Holds the cost and the rewards of the next level-up.
const Game::PlayerLevelDefinition& Current(const Player& player);
/// Raises the level and pays the rewards, without touching the experience. Refuses at the top level.
void Raise(Player& player);

} // namespace Zavrinto::Server::Levels
