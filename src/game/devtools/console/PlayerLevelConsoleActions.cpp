/*
 * Adds a console action that raises the player one level: it adds the experience locally, runs the
 * level-up, and then asks the server for the same.
 */
#include "game/devtools/console/PlayerLevelConsoleActions.h"

#include "game/features/cheats/CheatRequests.h"
#include "game/features/player/IPlayerProfileDataProvider.h"
#include "game/features/player/IPlayerProfileService.h"
#include "game/features/player/PlayerProfileModel.h"
#include "game/network/INetworkGateway.h"

namespace Zavrinto::Game {

void PlayerLevelConsoleActions::AddActions()
{
    Add("Player Level: Level up", &PlayerLevelConsoleActions::IncreasePlayerLevel);
}

void PlayerLevelConsoleActions::IncreasePlayerLevel()
{
    const int level = _playerProfileModel.PlayerLevel();
    // A negative level is turned away as well, before the provider is asked about it.
    if (level < 0 || _playerProfileDataProvider.IsOnMaxLevel(level))
        return;

    _playerProfileService.IncreasePlayerXp(_playerProfileDataProvider.GetTotalXpNeededForNextLevel());
    // Takes the level read before the experience was added.
    _playerProfileService.LevelUp(level);
    _networkGateway.Request(CheatRequests::Call("increase-level", {}));
}

} // namespace Zavrinto::Game
