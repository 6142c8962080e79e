#pragma once

#include "engine/time/DateTime.h"
#include "zavcore/message_hub/IMessageHubService.h"

namespace Zavrinto::Game {

/// Holds the player's level, experience and dates for the main context. Level and experience are -1 until the server
/// has sent them, and their setters announce a real change.
class PlayerProfileModel final {
public:
    explicit PlayerProfileModel(Core::IMessageHubService& messageHub) : _messageHub(messageHub) {}

    int PlayerLevel() const { return _playerLevel; }
    void SetPlayerLevel(int level);
    /// Towards the next level; what earlier levels took is already subtracted.
    std::int64_t PlayerXp() const { return _playerXp; }
    void SetPlayerXp(std::int64_t xp);

    Engine::DateTime RegistrationDate;
    Engine::DateTime LastLogin;

private:
    Core::IMessageHubService& _messageHub;
    int _playerLevel = -1;
    std::int64_t _playerXp = -1;
};

} // namespace Zavrinto::Game
