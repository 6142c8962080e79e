#pragma once

#include "server/ledger/Player.h"

/// How a game begins.
namespace Zavrinto::Server::NewPlayer {

Ledger Create(const GameCatalogue& catalogue, int accountId, Engine::DateTime now);
/// The client never builds this one itself, nor opens its quests.
void BuildInitialQuarter(Player& player);

} // namespace Zavrinto::Server::NewPlayer
