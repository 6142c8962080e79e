/*
 * Declares the writing side of the player's profile, which turns server values, experience gains
 * and level-ups into changes of the model.
 */
#pragma once

#include "engine/container/Inject.h"
#include "game/features/player/IPlayerProfileService.h"
#include "zavcore/message_hub/IMessageHubService.h"

namespace Zavrinto::Game {

class IResourceChangesService;
class PlayerProfileModel;

/// Writes to the player's profile. The main context owns it.
class PlayerProfileService final : public IPlayerProfileService {
public:
    PlayerProfileService(PlayerProfileModel& model, Core::IMessageHubService& messageHubService)
        : _model(model), _messageHubService(messageHubService)
    {}

    void UpdatePlayerActivity(Engine::DateTime lastLogin, Engine::DateTime registrationDate) override;
    void UpdatePlayerLevelAndXp(int level, std::int64_t xp) override;
    void IncreasePlayerXp(std::int64_t xp) override;
    void LevelUp(int currentLevel) override;

private:
    // Publishes the messages for level and experience from its setters.
    PlayerProfileModel& _model;
    // Used directly just for the activity message.
    Core::IMessageHubService& _messageHubService;
    // Pays a level's rewards.
    Engine::Inject<IResourceChangesService> _resourceChangesService;
};

} // namespace Zavrinto::Game
