/*
 * Checks what a notification badge shows for chests, managers and ad videos as the game's state
 * changes. The fixture starts the views in its constructor, so each test begins with the services
 * ready. A test sets up some state, shows a single badge through ShowBadge, then changes the state
 * or lets time pass and reads the badge as the first text on screen.
 */
#include "content/theme/Elements.h"
#include "content/theme/Widgets.h"
#include "game/design/DesignIds.h"
#include "game/features/ads/AdsMessages.h"
#include "game/features/buffs/BuffVO.h"
#include "game/features/buffs/IBuffService.h"
#include "game/features/chest/ChestModel.h"
#include "game/features/chest/ChestVO.h"
#include "game/features/city/CityStateMessages.h"
#include "game/ui/registry/UiTemplatesCatalogue.h"
#include "tests/content/support/ViewTest.h"
#include "zavcore/ui/UiPresenter.h"

namespace Testing {

namespace {

using namespace Engine;
using namespace Zavrinto::Content;
using namespace Zavrinto::Game;

class BadgesTest : public ViewTest {
protected:
    BadgesTest() { StartViews(); }

    // The badge has to stay empty until the city has finished loading, even when it already has
    // something to show, so the blank is checked before the message goes out.
    void ShowBadge(BadgeNotificationDataType type, BadgeLook look = BadgeLook::Number)
    {
        Show(NotificationBadge(type, look));
        EXPECT_EQ(Badge(), "");
        Hub().Publish(CityStateMessages::CityLoadingComplete{});
    }
    std::string Badge() const { return Texts().empty() ? "" : Texts().front(); }
};

TEST_F(BadgesTest, CountsEachChestAsItsTimeComes)
{
    Grant(ResourceConstants::UnlockShop, 1);
    // The id equals the delay in seconds, so chest 10 opens first and chest 60 second.
    for (const int seconds : {60, 10}) {
        Get<IChestModel>().AddChest(std::make_shared<ChestVO>(
            ChestVO{.EntityId = seconds, .OpenableAt = Now() + TimeSpan::FromSeconds(seconds)}));
    }
    ShowBadge(BadgeNotificationDataType::ChestToCollect);
    // The runs add up to 9 s, 11 s and 61 s: before both chests, after the first and after both.
    RunFor(9, 0.25);
    EXPECT_EQ(Badge(), "");
    RunFor(2, 0.25);
    EXPECT_EQ(Badge(), "1");
    RunFor(50, 0.25);
    EXPECT_EQ(Badge(), "2");
    Get<IChestModel>().SetChestVisible(10, false);
    EXPECT_EQ(Badge(), "1");
}

TEST_F(BadgesTest, CountsTheManagersThatCanBeUpgraded)
{
    UiTemplatesCatalogue::Register(&UiTemplatesCatalogue::ManagerUnlockedPopup,
                                   [](SceneObject& root) { root.AddComponent<Zavrinto::Core::UiPresenter>(); });
    Grant("resource.manager_test_01", 1);
    Grant(ResourceConstants::Special, 1000);
    ShowBadge(BadgeNotificationDataType::ManagerToUpgrade);
    EXPECT_EQ(Badge(), "");
    // Two cards are enough for the upgrade. Taking one back leaves a single card, and the badge
    // must clear again.
    Grant("resource.card_test_01", 2);
    EXPECT_EQ(Badge(), "1");
    Grant("resource.card_test_01", -1);
    EXPECT_EQ(Badge(), "");
}

TEST_F(BadgesTest, MarksTheVideoWhileAWholeOneStillFits)
{
    ShowBadge(BadgeNotificationDataType::AdCampaign, BadgeLook::Mark);
    EXPECT_EQ(Badge(), "!");

    // A video adds 600 s, up to 1500 s.
    for (const auto& [remaining, expected] : {std::pair{901, ""}, std::pair{900, "!"}}) {
        // 901 + 600 = 1501 goes over the limit, while 900 + 600 = 1500 just fits.
        Get<IBuffService>().UpdateBuffs(
            {{.Source = {.Type = BuffSourceType::DEFINITION, .SourceDefinitionId = AdConstants::AdsVideoAd},
              .Duration = BuffDurationVO{Now(), Now() + TimeSpan::FromSeconds(remaining)}}});
        Hub().Publish(AdsMessages::AdLoadingStatusChangedMessage{});
        EXPECT_EQ(Badge(), expected) << remaining;
    }
}

} // namespace

} // namespace Testing
