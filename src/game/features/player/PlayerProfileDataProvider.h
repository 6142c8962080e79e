#pragma once

#include "game/features/player/IPlayerProfileDataProvider.h"

namespace Zavrinto::Game {

class PlayerProfileModel;

/// Answers from the player's profile and the level definitions. The main context owns it.
class PlayerProfileDataProvider final : public IPlayerProfileDataProvider {
public:
    explicit PlayerProfileDataProvider(PlayerProfileModel& model) : _model(model) {}

    /// Throws while the player's level has no definition, as before the server has sent it.
    std::int64_t GetTotalXpNeededForNextLevel() const override;
    bool HasEnoughXpForLevelUp() const override;
    bool IsOnMaxLevel(int level) const override;
    bool HasEnoughXpForLevelUp(int currentLevel) const override;
    std::int64_t GetPlayerXp() const override;
    int GetPlayerLevel() const override;
    std::string GetDayTimeString(std::int64_t subLevel) const override;
    bool HasRequiredPlayerLevel(std::int64_t requiredLevel) const override;
    std::int64_t GetDaysSinceRegistration() const override;
    bool IsFirstLoginToday() const override;

private:
    const PlayerProfileModel& _model;
};

} // namespace Zavrinto::Game
