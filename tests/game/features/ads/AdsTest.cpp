/*
 * Follows rewarded video ads from the cool-down through playing to the reward. Actions start an ad
 * or pay it out, the ad library plays a stand-alone placeholder video and raises events, and the
 * timer model decides when an ad may run again. Tests read the outcome from balances, timers,
 * requests, hub messages and crash reports. The economy is started by the fixture, so cool-downs
 * are already running when a test begins.
 */
#include "engine/device/AdLibrary.h"
#include "engine/device/CrashReportLibrary.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/events/EventSystem.h"
#include "game/design/DesignIds.h"
#include "game/design/definitions/AdDefinition.h"
#include "game/features/ads/AdsMessages.h"
#include "game/features/ads/IAdsDataProvider.h"
#include "game/features/ads/IAdsOfferTimerModel.h"
#include "game/features/ads/PlayRewardedVideoAdAction.h"
#include "game/features/ads/RewardVideoAdAction.h"
#include "game/features/buffs/IBuffDataProvider.h"
#include "game/features/building/PlaceBuildingAction.h"
#include "game/features/quarter/IQuarterService.h"
#include "game/integration/localization/LocalizationInstaller.h"
#include "game/shell/config/DotEnvConfig.h"
#include "game/ui/alerts/AlertMessages.h"
#include "schema/ads.pb.h"
#include "tests/engine/support/TestInput.h"
#include "tests/game/support/EconomyTest.h"

#include <gmock/gmock.h>

namespace Zavrinto::Game {

namespace {

using namespace Engine;
using ::testing::Contains;
using ::testing::HasSubstr;

struct Ads : Testing::EconomyTest {
    // The app key has to be set before the economy starts, since the library is initialised with
    // it during startup. The two steps let that startup finish.
    Ads()
    {
        Context().Install<LocalizationInstaller>();
        Get<DotEnvConfig>().AdsAndroidAppKey = "0a1b2c3d";
        StartEconomy();
        Step(2);
    }

    AdLibrary& Library() { return Global<AdLibrary>(); }
    const AdDefinition& Ad(const char* id) { return *Definition<AdDefinition>(id); }
    const AdDefinition& Special() { return Ad(AdConstants::AdsSpecialCurrency); }
    // An ad without a timer counts as 0, so 0 means that nothing is left to wait for.
    double CoolDown(const AdDefinition& ad) { return Get<IAdsOfferTimerModel>().GetAdTimerTime(ad).value_or(0); }
    std::vector<std::string> CrashReports() { return Global<CrashReportLibrary>().TakeCalls(); }
    // Pays out directly, without playing a video first.
    void Reward(const char* id) { Actions().RewardVideoAdAction->Execute({&Ad(id)}); }

    // Ends the cool-down, steps once so that the timer model drops it, and then plays the ad. A
    // failed ASSERT here leaves just this helper, not the calling test.
    void PlaySpecial()
    {
        Get<IAdsOfferTimerModel>().SetAdTimerTime(Special(), 0);
        Step();
        ASSERT_EQ(Actions().PlayRewardedVideoAdAction->Execute({&Special()}), "");
    }

    // Runs until the library shows no video. It also succeeds at once if none was started.
    void FinishVideo()
    {
        ASSERT_TRUE(RunUntil([this] { return !Library().IsShowing(); }));
    }
};

TEST_F(Ads, TheLibraryStartsWithoutConsentAndWithTheConfiguredKey)
{
    std::vector<std::string> calls = Library().TakeCalls();
    // This call is left out of the comparison, so the test holds with or without it. The order of
    // the rest matters: the consent settings must reach the library before Init.
    std::erase(calls, "ValidateIntegration");
    EXPECT_THAT(calls, ::testing::ElementsAre("SetMetaData do_not_sell=true", "SetConsent false",
                                              "ShouldTrackNetworkState true", "Init 0a1b2c3d"));
}

TEST_F(Ads, AnAdCoolsDownFromTheStartAndAgainAfterItsReward)
{
    // The special ad is still in its first cool-down. The refusal comes back as text and is also
    // logged, hence TakeErrors, and no request may be sent.
    EXPECT_EQ(Actions().PlayRewardedVideoAdAction->Execute({&Special()}), "Ad is still on cooldown timer");
    TakeErrors();
    EXPECT_TRUE(Gateway().Requests.empty());

    const auto& finished = Record<AdsMessages::AdIntervalTimerFinished>();
    // After 599 seconds the 300 second timer has ended but the 600 second one has not. Two more
    // seconds make 601 and end that as well.
    RunFor(599, 0.25);
    EXPECT_EQ(finished.size(), 1u) << "only the ad with 300 seconds";
    RunFor(2, 0.25);
    ASSERT_EQ(finished.size(), 2u);

    std::vector<std::string> events;
    Hub().Subscribe<AdsMessages::AdOpenedMessage>(this, [&] { events.push_back("opened"); });
    Hub().Subscribe<AdsMessages::AdWatchedMessage>(this, [&] { events.push_back("watched"); });
    Hub().Subscribe<AdsMessages::AdClosedMessage>(this, [&] { events.push_back("closed"); });
    EXPECT_EQ(Actions().PlayRewardedVideoAdAction->Execute({&Special()}), "");
    EXPECT_TRUE(DPL::AdsDataProvider().IsAdPlaying());
    FinishVideo();

    // The reward arrives while the ad is still open, so watched comes before closed.
    EXPECT_THAT(events, ::testing::ElementsAre("opened", "watched", "closed"));
    EXPECT_EQ(Amount("resource.Special"), 15);
    EXPECT_FALSE(DPL::AdsDataProvider().IsAdPlaying());
    // The full 600 seconds start again with the reward. The tolerance allows for time that passes
    // until the video has gone.
    EXPECT_NEAR(CoolDown(Special()), 600, 0.1);
    ASSERT_EQ(Gateway().Requests.size(), 2u);
    EXPECT_EQ(Gateway().Requests[0].Body<PlayRewardedVideoAdRequest>().addefinition(), "ads.ads_special_currency");
    // The second request says that the ad was not missing, because a video really played.
    EXPECT_FALSE(Gateway().Requests[1].Body<RewardVideoAdRequest>().admissing());
    EXPECT_EQ(SceneManager::Instance().Find("AdPlaceholder"), nullptr);
}

TEST_F(Ads, TheAdsOnTimerFollowTheTimersAsTheyStartAndEnd)
{
    IAdsOfferTimerModel& timers = Get<IAdsOfferTimerModel>();
    // Fetched once and read again by each call of shown, so the expectations below prove that the
    // view follows later changes by itself.
    const auto onTimer = timers.GetAdDefinitionsOnTimer();
    const auto shown = [&] { return std::vector<const AdDefinition*>(onTimer.begin(), onTimer.end()); };
    const AdDefinition& coins = Ad(AdConstants::AdsSoftCurrency);
    const AdDefinition& boost = Ad(AdConstants::AdsVideoAd);
    EXPECT_THAT(shown(), ::testing::ElementsAre(&coins, &Special()));

    timers.SetAdTimerTime(boost, 5);
    EXPECT_THAT(shown(), ::testing::ElementsAre(&coins, &Special(), &boost));
    // Setting 0 does not remove the ad at once; it leaves the list in the next step. A new timer,
    // by contrast, is added at the end right away.
    timers.SetAdTimerTime(coins, 0);
    Step();
    EXPECT_THAT(shown(), ::testing::ElementsAre(&Special(), &boost));
}

TEST_F(Ads, SkippingOrDecliningPaysNothingAndStartsTheShortCoolDown)
{
    Global<EventSystem>();
    PlaySpecial();
    // The skip button needs these steps to appear. Find is dereferenced below, so the button has
    // to exist by then.
    Step(2);
    Testing::TestInput(*this).Tap(*SceneManager::Instance().Find("SkipAd"));
    FinishVideo();
    EXPECT_NEAR(CoolDown(Special()), 120, 1);

    // Now the library itself reports the video as skipped, without a tap.
    Library().Next.Skipped = true;
    PlaySpecial();
    FinishVideo();
    EXPECT_EQ(Amount("resource.Special"), 0);

    // 20 of the 120 seconds pass, so 100 remain. Declining must not set a running timer back to
    // 120.
    RunFor(20, 0.25);
    Hub().Publish(AdsMessages::AdRejectedMessage{.AdDefinition = &Special()});
    EXPECT_NEAR(CoolDown(Special()), 100, 1) << "a running cool-down stays";
    // 101 seconds outlast the remaining 100. With no timer running, declining starts the short
    // cool-down, and no step follows, so it is exactly 120.
    RunFor(101, 0.25);
    Hub().Publish(AdsMessages::AdRejectedMessage{.AdDefinition = &Special()});
    EXPECT_EQ(CoolDown(Special()), 120);
}

TEST_F(Ads, WithoutAVideoADialogPays)
{
    const auto& dialogs = Record<AlertMessages::ShowInfoMessage>();
    // A capped placement still counts as loaded, which is why the report says True for both.
    Library().Next.CappedPlacements = {"special"};
    PlaySpecial();
    EXPECT_THAT(CrashReports(), Contains(HasSubstr("config special. Showing fallback. IsCapped: True isLoaded:True")));
    // Assigning a whole new value also clears the capped placements, so the second report says
    // False for both.
    Library().Next = {.Available = false};
    PlaySpecial();
    EXPECT_THAT(CrashReports(), Contains(HasSubstr("IsCapped: False isLoaded:False")));
    ASSERT_EQ(dialogs.size(), 2u);
    EXPECT_EQ(Amount("resource.Special"), 0);

    // Nothing is paid until the dialog's button is pressed. Then the reward equals that of a
    // watched video, the request marks the ad as missing and the long cool-down starts.
    dialogs.back().ButtonAction();
    EXPECT_EQ(Amount("resource.Special"), 15);
    EXPECT_TRUE(Gateway().Requests.back().Body<RewardVideoAdRequest>().admissing());
    EXPECT_EQ(CoolDown(Special()), 600);
}

TEST_F(Ads, StrayLibraryEventsAreOnlyReported)
{
    // None of these events belongs to an ad started by the game: a close without a play, a reward
    // for an unknown placement and two shows with no step between them. They must end in reports
    // and never in a request.
    Library().Events().Closed.Emit();
    Library().Events().Rewarded.Emit({"nowhere"});
    Library().ShowRewardedVideo("boost");
    Library().ShowRewardedVideo("boost");
    Step();

    EXPECT_TRUE(TakeError("Could not find AdDefinition for placement 'nowhere'!"));
    const auto reports = CrashReports();
    for (const char* text : {"AdClosed without game state", "AdRewarded without game design data", "ad show failed"})
        EXPECT_THAT(reports, Contains(HasSubstr(text)));
    EXPECT_TRUE(Gateway().Requests.empty());
}

TEST_F(Ads, ABoostAddsToWhatRemainsUpToItsLimit)
{
    // Expects a single active buff, because repeated boosts extend the one that runs instead of
    // adding another.
    const auto remaining = [&] {
        const auto buffs = DPL::BuffDataProvider().GetActiveBySource(Ad(AdConstants::AdsVideoAd), Now());
        EXPECT_EQ(buffs.size(), 1u);
        return buffs.at(0).Duration->GetRemainingDuration(Now()).TotalSeconds();
    };
    Reward(AdConstants::AdsVideoAd);
    EXPECT_EQ(remaining(), 600);
    // 600 - 100 leaves 500, and the next boost makes it 1100. A third would give 1700 but stops at
    // the limit of 1500.
    Runtime().SkipTime(TimeSpan::FromSeconds(100));
    Reward(AdConstants::AdsVideoAd);
    EXPECT_EQ(remaining(), 1100);
    Reward(AdConstants::AdsVideoAd);
    EXPECT_EQ(remaining(), 1500);
}

TEST_F(Ads, AnAdIsOfferedOnlyWhileItWouldPay)
{
    const IAdsDataProvider& ads = DPL::AdsDataProvider();
    const AdDefinition& coins = Ad(AdConstants::AdsSoftCurrency);
    // Without the cool-down, the missing reward is the one reason left to refuse. No building
    // stands yet, so there is no income to pay from.
    Get<IAdsOfferTimerModel>().SetAdTimerTime(coins, 0);
    EXPECT_FALSE(ads.IsAdReadyToPlay(coins));
    EXPECT_EQ(Actions().PlayRewardedVideoAdAction->Execute({&coins}), "Ad has no reward here") << "not a cool-down";
    EXPECT_TRUE(TakeError("PlayRewardedVideoAdAction: Ad has no reward here"));
    EXPECT_FALSE(ads.IsAdReadyToPlay(Ad(AdConstants::AdsWelcomeBack)));
    EXPECT_TRUE(ads.IsAdReadyToPlay(Ad(AdConstants::AdsVideoAd)));

    // The building gives the coin ad something to pay, and the idle amount does the same for the
    // welcome back ad.
    Actions().PlaceBuildingAction->Execute({Quarter, Slot(1)});
    Quarter->LastIdleProductionAmount = Modules::IdleNumber(7);
    EXPECT_TRUE(ads.IsAdReadyToPlay(coins));
    EXPECT_TRUE(ads.IsAdReadyToPlay(Ad(AdConstants::AdsWelcomeBack)));
    Reward(AdConstants::AdsSoftCurrency);
    Reward(AdConstants::AdsWelcomeBack);
    EXPECT_EQ(IdleCurrency(), 10 * 2);

    // With no quarter selected the reward adds nothing, so the amount stays at 20, yet the request
    // is still sent.
    Get<IQuarterService>().DeselectQuarter();
    Gateway().Requests.clear();
    Reward(AdConstants::AdsSoftCurrency);
    EXPECT_EQ(IdleCurrency(), 10 * 2);
    EXPECT_EQ(Gateway().Requests.size(), 1u);
}

} // namespace

} // namespace Zavrinto::Game
