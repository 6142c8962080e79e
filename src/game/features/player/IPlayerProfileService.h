#pragma once

#include "engine/time/DateTime.h"

#include <cstdint>

namespace Zavrinto::Game {

/// Changes the player's level, experience and activity dates.
class IPlayerProfileService {
public:
    virtual ~IPlayerProfileService() = default;

    virtual void UpdatePlayerActivity(Engine::DateTime lastLogin, Engine::DateTime registrationDate) = 0;
    /// A change of experience is announced before a change of level.
    virtual void UpdatePlayerLevelAndXp(int level, std::int64_t xp) = 0;
    virtual void IncreasePlayerXp(std::int64_t xp) = 0;
    /// Spends the experience that leaving `currentLevel` takes, and pays its rewards. Any level but the player's is
    /// logged and changes nothing.
    virtual void LevelUp(int currentLevel) = 0;
};

} // namespace Zavrinto::Game
