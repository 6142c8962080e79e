#pragma once

#include <cstdint>
#include <string>

namespace Zavrinto::Game {

/// Read access to the player's level, experience and activity. Dates are UTC calendar days on the server's clock.
class IPlayerProfileDataProvider {
public:
    virtual ~IPlayerProfileDataProvider() = default;

    virtual std::int64_t GetTotalXpNeededForNextLevel() const = 0;
    virtual bool HasEnoughXpForLevelUp() const = 0;
    virtual bool IsOnMaxLevel(int level) const = 0;
    virtual bool HasEnoughXpForLevelUp(int currentLevel) const = 0;
    /// Collected towards the next level.
    virtual std::int64_t GetPlayerXp() const = 0;
    virtual int GetPlayerLevel() const = 0;
    virtual std::string GetDayTimeString(std::int64_t subLevel) const = 0;
    virtual bool HasRequiredPlayerLevel(std::int64_t requiredLevel) const = 0;
    /// 0 on the day of the registration.
    virtual std::int64_t GetDaysSinceRegistration() const = 0;
    /// Whether the last login was on another day.
    virtual bool IsFirstLoginToday() const = 0;
};

} // namespace Zavrinto::Game
