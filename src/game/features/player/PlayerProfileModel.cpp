/*
 * Stores level and experience and announces a change once the new value is in place, so receivers
 * can read it. Setting an equal value stays silent.
 */
#include "game/features/player/PlayerProfileModel.h"

#include "game/features/player/PlayerProfileMessages.h"

namespace Zavrinto::Game {

void PlayerProfileModel::SetPlayerLevel(int level)
{
    if (level == _playerLevel)
        return;
    _playerLevel = level;
    _messageHub.Publish(PlayerProfileMessages::PlayerLevelChangedMessage{});
}

void PlayerProfileModel::SetPlayerXp(std::int64_t xp)
{
    if (xp == _playerXp)
        return;
    _playerXp = xp;
    _messageHub.Publish(PlayerProfileMessages::PlayerXpChangedMessage{});
}

} // namespace Zavrinto::Game
