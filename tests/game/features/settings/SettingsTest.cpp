/*
 * Checks that the max upgrade toggle is announced on each write and kept in storage.
 */
#include "game/features/idle/IdleMessages.h"
#include "game/features/settings/ISettingsService.h"
#include "game/features/settings/SettingsModel.h"
#include "tests/game/support/EconomyTest.h"

namespace Zavrinto::Game {

namespace {

using Settings = Testing::EconomyTest;

TEST_F(Settings, TheMaxUpgradeToggleIsStoredAndEveryWriteAnnounced)
{
    const auto& toggles = Record<IdleMessages::ToggleMaxUpgradesMessage>();
    EXPECT_FALSE(Get<ISettingsDataProvider>().IsMaxUpgradesActive());

    Get<ISettingsService>().ToggleMaxUpgrades(true);
    // Writing the value already set is announced as well, hence two messages.
    Get<ISettingsService>().ToggleMaxUpgrades(true);

    ASSERT_EQ(toggles.size(), 2u);
    EXPECT_TRUE(toggles.back().Active);
    EXPECT_TRUE(Get<ISettingsDataProvider>().IsMaxUpgradesActive());
    // A new model can know the value only from what was stored.
    EXPECT_TRUE(SettingsModel(Hub()).IsMaxUpgradesActive()) << "as after a reload";
}

} // namespace

} // namespace Zavrinto::Game
