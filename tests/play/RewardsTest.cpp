/*
 * Walks through unboxing a set of rewards, claiming an unlocked manager and upgrading another one,
 * with screenshots on the way. The game starts with cheated resources and restarts, then the
 * reward popup is opened directly through the UI service. The level read after the final restart
 * shows whether the upgrade was kept. The whole walk is repeated for three screen sizes in two
 * languages.
 */
#include "game/design/IGameDefinitionDataProvider.h"
#include "game/design/definitions/ResourceDefinition.h"
#include "game/features/chest/RewardUnboxingPresenterUiData.h"
#include "game/features/managers/IManagerDataProvider.h"
#include "game/features/managers/ManagerListPopupUiData.h"
#include "game/features/managers/ManagerVO.h"
#include "game/features/resources/IResourceDataProvider.h"
#include "game/ui/registry/UiLayers.h"
#include "game/ui/registry/UiViews.h"
#include "tests/play/support/PlayTest.h"
#include "zavcore/ui/IUiService.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Zavrinto;
using namespace Zavrinto::Game;

struct Device {
    Vector2Int Size;
    Core::Locale Language;
};

class RewardsTest : public PlayTest, public testing::WithParamInterface<Device> {
protected:
    // The screen width ends the name, as in "box-540", so runs on different devices don't
    // overwrite each other's pictures.
    void Look(std::string_view view) { Screenshot(fmt::format("{}-{}", view, Options.Size.x)); }

    /// The server knows nothing of these rewards.
    void Unbox(std::initializer_list<std::pair<std::string, int>> amounts)
    {
        ResourceChangesVO rewards{.AssetId = "lootbox.gold"};
        for (const auto& [id, amount] : amounts)
            rewards.Resources.push_back(
                ResourceVO::Of(*Get<IGameDefinitionDataProvider>().Get<ResourceDefinition>(id), amount));
        // The popup is handed its rewards here instead of getting them from an opened chest, so
        // the test decides the contents and their order.
        Get<Core::IUiService>().OpenUi(UiViews::RewardUnboxingPopup, UiLayers::PortraitPopups,
                                       RewardUnboxingPresenterUiData{.ResourceChanges = rewards});
        WaitFor("Lootbox/Hint");
    }
};

TEST_P(RewardsTest, RewardsAreUnboxedAndAManagerUpgradeReachesTheServer)
{
    // Size, language and developer mode are set before Start, so that the game comes up with them.
    Options.Size = GetParam().Size;
    Options.Language = GetParam().Language;
    Options.Dev = true;
    Start();
    Cheat("resource", {{"definition-id", "resource.manager_test_01"}, {"amount", "1"}});
    Cheat("resource", {{"definition-id", "resource.card_test_01"}, {"amount", "3"}});
    Cheat("resource", {{"definition-id", "resource.Special"}, {"amount", "100"}});
    Restart();

    Unbox({{"resource.card_test_01", 12},
           {"resource.Special", 400},
           {"resource.unlock_shop", 1},
           {"resource.manager_test_02", 1},
           {"resource.card_test_11", 2}});
    Look("box");
    // Each tap moves the popup one stage on, so the order of taps and pictures matters: box,
    // cards, coins, and then Skip goes past the remaining rewards to the summary.
    Tap("ClickArea");
    Look("cards");
    Tap("ClickArea");
    Look("coins");
    Tap("Skip");
    Look("summary");
    Tap("ClickArea");

    WaitFor("ManagerUnlockedPopup");
    Look("unlocked");
    Tap("ManagerUnlockedPopup/Claim");
    // The 3 cards from the cheat and the 12 from the box make 15.
    EXPECT_EQ(Get<IResourceDataProvider>().GetResourceAmount("resource.card_test_01"), 15);

    Tap("ManagersTab");
    Look("list");
    Tap("ManagerCard_manager.test_01");
    Look("upgrade");
    Tap("ManagerUpgradePopup/Upgrade");

    const auto* last = Get<IGameDefinitionDataProvider>().Get<ManagerDefinition>("manager.test_18");
    // The card is not shown while the list stands where it opened. Opening the view with this
    // manager in its data has to bring the card up, which the wait below checks.
    EXPECT_FALSE(IsShown("ManagerCard_manager.test_18/Card"));
    Get<Core::IUiService>().OpenUi(UiViews::ManagerPopup, UiLayers::TabBarViews,
                                   ManagerListPopupUiData{.ManagerDefinition = last});
    WaitFor("ManagerCard_manager.test_18/Card");

    Restart();
    EXPECT_EQ(Get<IManagerDataProvider>().GetManager("manager.test_01")->Level, 2);
}

// The widths 540, 1080 and 768 all differ, which keeps the picture names apart even though two
// devices share German.
INSTANTIATE_TEST_SUITE_P(Devices, RewardsTest,
                         testing::Values(Device{{540, 960}, Core::Locale::en_US},
                                         Device{{1080, 2400}, Core::Locale::de_DE},
                                         Device{{768, 1024}, Core::Locale::de_DE}));

} // namespace
} // namespace Testing
