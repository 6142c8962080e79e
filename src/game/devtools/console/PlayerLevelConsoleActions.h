#pragma once

#include "game/devtools/console/ConsoleActionGroup.h"

namespace Zavrinto::Game {

class INetworkGateway;
class IPlayerProfileDataProvider;
class IPlayerProfileService;
class PlayerProfileModel;

/// Raises the player's level by one, with the experience it takes.
class PlayerLevelConsoleActions final : public ConsoleActionGroup {
public:
    PlayerLevelConsoleActions(INetworkGateway& networkGateway, PlayerProfileModel& playerProfileModel,
                              IPlayerProfileService& playerProfileService,
                              IPlayerProfileDataProvider& playerProfileDataProvider)
        : _networkGateway(networkGateway),
          _playerProfileModel(playerProfileModel),
          _playerProfileService(playerProfileService),
          _playerProfileDataProvider(playerProfileDataProvider)
    {}

    /// Nothing at the top level, which has no level above to go to.
    void IncreasePlayerLevel();

private:
    void AddActions() override;

    INetworkGateway& _networkGateway;
    PlayerProfileModel& _playerProfileModel;
    IPlayerProfileService& _playerProfileService;
    IPlayerProfileDataProvider& _playerProfileDataProvider;
};

} // namespace Zavrinto::Game
