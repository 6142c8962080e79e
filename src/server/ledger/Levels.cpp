/*
 * Moves a player up one level at a time, paying what the definition of the level being left holds.
 */
#include "server/ledger/Levels.h"

#include "game/design/definitions/PlayerLevelDefinition.h"

namespace Zavrinto::Server {

using Game::PlayerLevelDefinition;

const PlayerLevelDefinition& Levels::Current(const Player& player)
{
    return player.Catalogue().Get<PlayerLevelDefinition>(std::to_string(player.State.Profile.level()));
}

void Levels::Raise(Player& player)
{
    // Read before the level changes, as the rewards are those of the level being left.
    const PlayerLevelDefinition& left = Current(player);
    if (!player.Catalogue().Definitions().Get<PlayerLevelDefinition>(std::to_string(left.Level + 1)))
        throw Refusal(NOT_ALLOWED, "There is no higher level.");

    player.State.Profile.set_level(left.Level + 1);
    player.Apply(left.Rewards);
}

} // namespace Zavrinto::Server
