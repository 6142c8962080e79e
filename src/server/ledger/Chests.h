#pragma once

#include "server/ledger/Player.h"

/// A chest gets its contents and its opening time when it is given.
namespace Zavrinto::Server::Chests {

void Give(Player& player, const Game::ResourceDefinition& chestResource, std::int64_t count = 1);
/// Pays the contents and gives the next chest of the chain. Does nothing for a chest that was opened before, and
/// refuses one that is unknown or not due.
void Open(Player& player, std::int64_t chestId);

} // namespace Zavrinto::Server::Chests
