/*
 * Declares the action that takes the player up one level. It reads through the data provider to
 * decide and writes through the service.
 */
#pragma once

#include "game/features/actions/AbstractAction.h"

class PlayerLevelUpRequest;

namespace Zavrinto::Game {

class IPlayerProfileDataProvider;
class IPlayerProfileService;

struct PlayerLevelUpActionsParams {
    // The level being left, not the one to reach.
    int CurrentLevel = 0;
};

/// Spends experience on the player's next level, and pays the rewards of the one left.
class PlayerLevelUpAction final : public AbstractAction<PlayerLevelUpRequest, PlayerLevelUpActionsParams> {
public:
    PlayerLevelUpAction(IPlayerProfileService& playerProfileService,
                        IPlayerProfileDataProvider& playerProfileDataProvider)
        : _playerProfileService(playerProfileService), _playerProfileDataProvider(playerProfileDataProvider)
    {}

private:
    // Returns an empty view when nothing stands in the way.
    std::string_view FindRefusal(const Params& params, Engine::DateTime timeStamp) const override;
    QuarterUpdates UpdateModel(const Params& params, Engine::DateTime timeStamp) override;
    Request CreateNetworkRequest(const Params& params) const override;

    // Both are held by reference, so they must outlive the action.
    IPlayerProfileService& _playerProfileService;
    IPlayerProfileDataProvider& _playerProfileDataProvider;
};

} // namespace Zavrinto::Game
