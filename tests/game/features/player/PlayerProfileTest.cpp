/*
 * Checks how experience turns into levels, which profile changes are announced and how days are
 * counted. Experience arrives either as a granted resource or straight through
 * UpdatePlayerLevelAndXp(), and the results are read back from the data provider. StartEconomy()
 * runs in the fixture's constructor, so each test begins with a fresh profile.
 */
#include "game/features/player/IPlayerProfileDataProvider.h"
#include "game/features/player/IPlayerProfileService.h"
#include "game/features/player/PlayerLevelUpAction.h"
#include "game/features/player/PlayerProfileMessages.h"
#include "tests/game/support/EconomyTest.h"

namespace Zavrinto::Game {

namespace {

struct PlayerProfile : Testing::EconomyTest {
    PlayerProfile() { StartEconomy(); }

    IPlayerProfileService& Service() { return Get<IPlayerProfileService>(); }
    IPlayerProfileDataProvider& Profile() { return DPL::PlayerProfileDataProvider(); }
};

TEST_F(PlayerProfile, ExperienceBuysLevelsUpToTheLastAndTheRestIsKept)
{
    Grant("resource.XP", 9);
    EXPECT_FALSE(Profile().HasEnoughXpForLevelUp());
    Grant("resource.XP", 1);
    EXPECT_TRUE(Profile().HasEnoughXpForLevelUp());

    Grant("resource.XP", 500);
    // The argument is the level being left, not the one to reach: 1 here, then 2.
    EXPECT_EQ(Actions().PlayerLevelUpAction->Execute({1}), "");
    EXPECT_EQ(Actions().PlayerLevelUpAction->Execute({2}), "");
    EXPECT_EQ(Profile().GetPlayerLevel(), 3);
    // Granted were 9 + 1 + 500 = 510; the two steps cost 10 and 30, so 470 stay. Level 3 is the
    // last, which is why that rest buys nothing more.
    EXPECT_EQ(Profile().GetPlayerXp(), 510 - 10 - 30);
    EXPECT_EQ(Amount("resource.Premium"), 5);
    EXPECT_EQ(IdleCurrency(), 10 + 100);
    EXPECT_FALSE(Profile().HasEnoughXpForLevelUp());
    // Cut to 32 bits, this number would be 0 and level 3 would pass, so the comparison has to stay
    // 64 bits wide.
    EXPECT_FALSE(Profile().HasRequiredPlayerLevel(std::int64_t(1) << 32));
}

TEST_F(PlayerProfile, LevellingUpFromAnotherLevelChangesNothing)
{
    Service().UpdatePlayerLevelAndXp(3, 50);
    Service().LevelUp(1);

    EXPECT_TRUE(TakeError("Wrong level passed in for level up."));
    EXPECT_EQ(Profile().GetPlayerLevel(), 3);
    EXPECT_EQ(Profile().GetPlayerXp(), 50);
    EXPECT_EQ(Amount("resource.Premium"), 0);
}

TEST_F(PlayerProfile, OnlyRealChangesAreAnnouncedExperienceFirst)
{
    std::string heard;
    Hub().Subscribe<PlayerProfileMessages::PlayerXpChangedMessage>(this, [&] { heard += "xp "; });
    Hub().Subscribe<PlayerProfileMessages::PlayerLevelChangedMessage>(this, [&] { heard += "level "; });

    Service().UpdatePlayerLevelAndXp(2, 5);
    Service().UpdatePlayerLevelAndXp(2, 5);
    // One string for both messages checks their order and their number together; the repeated call
    // adds nothing.
    EXPECT_EQ(heard, "xp level ");
}

TEST_F(PlayerProfile, DaysAreCalendarDays)
{
    const Engine::DateTime midnight = Now().Date();
    // The first argument is the last login, the second the registration. One second before
    // midnight already lies a calendar day back, although hardly any time has passed.
    Service().UpdatePlayerActivity(midnight, midnight.AddSeconds(-1));
    EXPECT_FALSE(Profile().IsFirstLoginToday());
    EXPECT_EQ(Profile().GetDaysSinceRegistration(), 1);

    Service().UpdatePlayerActivity(midnight.AddSeconds(-1), midnight);
    EXPECT_TRUE(Profile().IsFirstLoginToday());
    EXPECT_EQ(Profile().GetDaysSinceRegistration(), 0);
}

} // namespace

} // namespace Zavrinto::Game
