/*
 * Answers questions about the player by combining the profile model with the level definitions and
 * today's date. Each level's definition holds the experience needed to leave it, and a level
 * without a successor is the highest.
 */
#include "game/features/player/PlayerProfileDataProvider.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Format.h"
#include "game/design/IGameDefinitionDataProvider.h"
#include "game/design/definitions/PlayerLevelDefinition.h"
#include "game/features/player/PlayerProfileModel.h"
#include "game/integration/localization/Loca.h"
#include "game/shell/DPL.h"
#include "modules/clock/IDateTimeProvider.h"

namespace Zavrinto::Game {

using namespace Engine;

namespace {

// Null when the level has no definition; the ids are the level numbers as text.
const PlayerLevelDefinition* FindLevel(std::int64_t level)
{
    return DPL::GameDefinitionDataProvider().Get<PlayerLevelDefinition>(std::to_string(level));
}

std::int64_t XpToLeave(int level)
{
    return Require(FindLevel(level), "The definition of the player's level").Xp;
}

DateTime Today()
{
    return DPL::DateTimeProvider().UtcNow().Date();
}

} // namespace

std::int64_t PlayerProfileDataProvider::GetTotalXpNeededForNextLevel() const
{
    return XpToLeave(GetPlayerLevel());
}

bool PlayerProfileDataProvider::HasEnoughXpForLevelUp() const
{
    return HasEnoughXpForLevelUp(GetPlayerLevel());
}

bool PlayerProfileDataProvider::IsOnMaxLevel(int level) const
{
    // Widened before adding, so the largest int doesn't overflow.
    return !FindLevel(std::int64_t(level) + 1);
}

bool PlayerProfileDataProvider::HasEnoughXpForLevelUp(int currentLevel) const
{
    // At the highest level the answer is false, however much experience there is.
    return !IsOnMaxLevel(currentLevel) && GetPlayerXp() >= XpToLeave(currentLevel);
}

std::int64_t PlayerProfileDataProvider::GetPlayerXp() const
{
    return _model.PlayerXp();
}

int PlayerProfileDataProvider::GetPlayerLevel() const
{
    return _model.PlayerLevel();
}

std::string PlayerProfileDataProvider::GetDayTimeString(std::int64_t subLevel) const
{
    return Loca::GetText(Format("Base.PlayerProfile.SubLevel_{0}", subLevel));
}

bool PlayerProfileDataProvider::HasRequiredPlayerLevel(std::int64_t requiredLevel) const
{
    return GetPlayerLevel() >= requiredLevel;
}

std::int64_t PlayerProfileDataProvider::GetDaysSinceRegistration() const
{
    // Both sides are cut to the day before subtracting: registered on the 1st at 23:00, the player
    // is at day 1 by 01:00 on the 2nd.
    return (Today() - _model.RegistrationDate.Date()).Days();
}

bool PlayerProfileDataProvider::IsFirstLoginToday() const
{
    return Today() != _model.LastLogin.Date();
}

} // namespace Zavrinto::Game
