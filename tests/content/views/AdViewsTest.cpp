/*
 * Runs the ad campaign popup and the ad offers of the HUD through a player's steps, with the views
 * started and the ad library playing its videos. The fixture sets up the ad key and the views, and
 * its helpers bring an ad to readiness or see a video through to its end. The tests then compare
 * presenter state, visible elements, texts and balances after taps, elapsed time and published
 * messages. Time is part of the input: the boost test depends on how many seconds have run before
 * each step.
 */
#include "content/views/AdViews.h"
#include "content/theme/Elements.h"
#include "engine/device/AdLibrary.h"
#include "game/design/DesignIds.h"
#include "game/design/definitions/AdDefinition.h"
#include "game/features/ads/AdGetCurrencyPopupUiData.h"
#include "game/features/ads/AdsMessages.h"
#include "game/features/ads/IAdsOfferTimerModel.h"
#include "game/features/ads/view/AdCampaignPopupPresenter.h"
#include "game/features/building/PlaceBuildingAction.h"
#include "game/features/quarter/IQuarterService.h"
#include "game/features/quarter/QuarterStateMessages.h"
#include "game/shell/config/DotEnvConfig.h"
#include "game/ui/services/UiMessages.h"
#include "tests/content/support/ViewTest.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Zavrinto;
using namespace Zavrinto::Game;
using namespace Zavrinto::Content;
using State = AdCampaignPopupPresenter::State;

class AdViewsTest : public ViewTest {
protected:
    void SetUp() override
    {
        // The key has to be in the configuration before StartViews, so that it is there when the
        // views come up.
        Get<DotEnvConfig>().AdsAndroidAppKey = "0a1b2c3d";
        StartViews();
        Step(2);
    }

    const AdDefinition& Ad(const char* id) { return *Definition<AdDefinition>(id); }

    // Sets the timer model to zero and also publishes the message that the timer has finished, so
    // that model and listeners agree that the ad is ready.
    void MakeReady(const char* id)
    {
        Get<IAdsOfferTimerModel>().SetAdTimerTime(Ad(id), 0);
        Hub().Publish(AdsMessages::AdIntervalTimerFinished{.AdDefinition = &Ad(id)});
    }

    // Waits for the ad library instead of a fixed time. A failed ASSERT leaves only this helper,
    // not the calling test, which then goes on to its own checks.
    void FinishVideo()
    {
        ASSERT_TRUE(RunUntil([] { return !Global<AdLibrary>().IsShowing(); }));
        Settle();
    }

    // Looks the presenter up anew on each call, so it also works after the popup was closed and
    // opened again.
    State Campaign() { return Shown<AdCampaignPopupPresenter>().CurrentState(); }

    void WatchBoost(std::string_view button)
    {
        Tap(button);
        FinishVideo();
    }
};

TEST_F(AdViewsTest, TheBoostTabExtendsTheBoostUpToItsLimitAndFallsBackWhenItEnds)
{
    Open(UiViews::AdCampaignPopup, UiLayers::TabBarViews);
    EXPECT_EQ(Campaign(), State::None);
    EXPECT_EQ(TextOf("Explanation/Value"), "2x");
    EXPECT_FALSE(IsShown("Progress"));
    EXPECT_FALSE(IsShown("Watch/Spinner"));
    Snapshot("boost-none");

    WatchBoost("AdCampaignPopup/Watch");
    EXPECT_EQ(Campaign(), State::AdBoostActive);
    EXPECT_TRUE(IsShown("AddTime"));
    EXPECT_FALSE(IsShown("AdCampaignPopup/Watch"));
    EXPECT_EQ(TextOf("AddValue"), "10");
    EXPECT_EQ(TextOf("Progress/Value"), "2x");
    Snapshot("boost-active");

    // One video is worth 600 s, the 10 shown in AddValue. After 100 s there are 500 s left, which
    // reads 8m 20s.
    RunFor(100);
    EXPECT_EQ(TextOf("Remaining"), "8m 20s");
    WatchBoost("AddTime");
    EXPECT_EQ(Campaign(), State::AdBoostActive);
    // The second video brings 500 s to 1100 s, still well below the limit. The third would make
    // 1700 s and is cut to 1500 s, which reads 25m 00s.
    WatchBoost("AddTime");
    EXPECT_EQ(Campaign(), State::LimitReached) << "capped at 1500 s, within a minute of it";
    EXPECT_TRUE(IsShown("Okay"));
    EXPECT_TRUE(IsShown("MaxedHint"));
    EXPECT_EQ(TextOf("Remaining"), "25m 00s");
    RunFor(5);
    EXPECT_EQ(TextOf("Remaining"), "25m 00s") << "a full bar, not counting down";
    Snapshot("boost-limit");
    Tap("Okay");
    EXPECT_FALSE(IsShown("AdCampaignPopup"));

    UseLanguage(Core::Locale::de_DE);
    Open(UiViews::AdCampaignPopup, UiLayers::TabBarViews);
    EXPECT_EQ(TextOf("AdCampaignPopup/Title"), "Volle Kraft voraus!");
    Snapshot("boost-limit-de");
    Tap("Okay");

    // With the 5 s from before, at least 65 s have gone by. At most 1435 s remain, which is below
    // 1440 s, so the popup offers more time again.
    RunFor(60);
    Open(UiViews::AdCampaignPopup, UiLayers::TabBarViews);
    EXPECT_EQ(Campaign(), State::AdBoostActive) << "more than a minute below the limit";
    // No boost can be longer than 1500 s, so this wait outlasts whatever is left while the popup
    // stays open.
    RunFor(1500);
    EXPECT_EQ(Campaign(), State::None) << "the countdown saw the boost end";
    EXPECT_TRUE(IsShown("AdCampaignPopup/Watch"));
    Snapshot("boost-none-de");
}

// Follows both offers through cooldown, focus state, city map and full-screen popups. The messages
// come in pairs, so that each hiding is undone before the next cause is tried.
TEST_F(AdViewsTest, HudOffersFollowTheirAdsAndTheCurrencyOffersAskFirst)
{
    Actions().PlaceBuildingAction->Execute({Quarter, Slot(1)});
    Quarter->LastIdleProductionAmount = Modules::IdleNumber(7);
    SceneObject& hud = Show(AdHudOffers(Column().Named("AdOffers")));
    EXPECT_FALSE(IsShown("FreeCash")) << "both cool down from the start";
    EXPECT_FALSE(IsShown("FreeCoins"));
    MakeReady(AdConstants::AdsSoftCurrency);
    MakeReady(AdConstants::AdsSpecialCurrency);
    EXPECT_TRUE(IsShown("FreeCash"));
    EXPECT_TRUE(IsShown("FreeCoins"));

    Hub().Publish(QuarterStateMessages::EnterFocusStateMessage{});
    EXPECT_FALSE(IsShown("FreeCash"));
    Hub().Publish(QuarterStateMessages::EnterDefaultStateMessage{});
    EXPECT_TRUE(IsShown("FreeCash"));
    // The city map: the cash offer pays from the quarter that the player is in.
    Get<IQuarterService>().DeselectQuarter();
    EXPECT_FALSE(IsShown("FreeCash"));
    EXPECT_TRUE(IsShown("FreeCoins"));
    Get<IQuarterService>().SelectQuarter(Quarter->QuarterDefinition);
    EXPECT_TRUE(IsShown("FreeCash"));
    Hub().Publish(UiMessages::FullScreenPopupOpened{});
    EXPECT_FALSE(IsShown("FreeCash")) << "a full-screen tab covers the town";
    Hub().Publish(UiMessages::FullScreenPopupClosed{});
    EXPECT_TRUE(IsShown("FreeCash"));

    // Recording starts before the first tap. The reference goes on filling, which is why its size
    // can be checked again after the second offer.
    const auto& rejections = Record<AdsMessages::AdRejectedMessage>();
    Tap("FreeCoins");
    EXPECT_EQ(TextOf("AdFreeSpecialCurrencyPopup/Amount"), "15");
    Tap("AdFreeSpecialCurrencyPopup/CloseButton");
    // Closing the popup by its cross counts as a rejection of that one ad: its offer leaves the
    // HUD while the other one stays.
    ASSERT_EQ(rejections.size(), 1u);
    EXPECT_EQ(rejections[0].AdDefinition, &Ad(AdConstants::AdsSpecialCurrency));
    EXPECT_FALSE(IsShown("FreeCoins"));
    EXPECT_TRUE(IsShown("FreeCash"));

    Tap("FreeCash");
    // Read before the video starts, so that the later comparison sees only what the ad paid.
    const std::int64_t cash = IdleCurrency();
    Tap("AdFreeSoftCurrencyPopup/Watch");
    EXPECT_FALSE(IsShown("AdFreeSoftCurrencyPopup"));
    FinishVideo();
    // Still the one rejection from the coins popup: a watched ad adds none.
    EXPECT_EQ(rejections.size(), 1u);
    EXPECT_GT(IdleCurrency(), cash);
    EXPECT_FALSE(IsShown("FreeCash")) << "it cools down again";

    hud.SetActive(false);
    for (const auto language : {Core::Locale::en_US, Core::Locale::de_DE}) {
        UseLanguage(language);
        // Keeps the pictures of the two languages apart, for example "free-cash" and
        // "free-cash-de".
        const std::string suffix = language == Core::Locale::de_DE ? "-de" : "";
        Open(UiViews::AdFreeSoftCurrencyPopup, UiLayers::PortraitPopups,
             AdGetCurrencyPopupUiData(&Ad(AdConstants::AdsSoftCurrency)));
        Snapshot("free-cash" + suffix);
        Tap("AdFreeSoftCurrencyPopup/CloseButton");
        Open(UiViews::AdFreeSpecialCurrencyPopup, UiLayers::PortraitPopups,
             AdGetCurrencyPopupUiData(&Ad(AdConstants::AdsSpecialCurrency)));
        Snapshot("free-coins" + suffix);
        Tap("AdFreeSpecialCurrencyPopup/CloseButton");
    }
}

} // namespace
} // namespace Testing
