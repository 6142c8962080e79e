/*
 * Checks when the survey is offered, which popup opens and what taking it does. The offer depends
 * on the stored time of the first start, on stored marks for seen and taken, on a running tutorial
 * and on a feature flag. Tests steer these through the preferences, the runtime's clock and the
 * fakes, then read the popups the UI service recorded.
 */
#include "game/features/survey/SurveyService.h"
#include "engine/storage/Preferences.h"
#include "game/features/survey/SurveyMessages.h"
#include "game/ui/registry/UiViews.h"
#include "modules/helpers/PlayerPrefsHelper.h"
#include "tests/game/support/EconomyTest.h"
#include "tests/game/support/UiTest.h"
#include "zavcore/feature_flags/FeatureFlagsModel.h"

namespace Testing {

namespace {

using namespace Engine;
using namespace Zavrinto::Game;
namespace PlayerPrefsHelper = Zavrinto::Modules::PlayerPrefsHelper;
namespace FeatureFlags = Zavrinto::Core::FeatureFlags;

class SurveyServiceTest : public EconomyTest {
protected:
    SurveyServiceTest()
    {
        Context().Bind<Zavrinto::Core::FeatureFlagsModel>();
        Context().Bind<SurveyService>().As<ISurveyService>();
    }

    // The extra hour counts towards the limit. Tests that later skip 36 hours are then at 37 and
    // past it, while exactly 36 would not be enough.
    void Start()
    {
        StartEconomy();
        Runtime().SkipTime(TimeSpan::FromHours(1));
    }

    ISurveyService& Survey() { return Get<ISurveyService>(); }
    void SetFlag(const char* flag, bool on)
    {
        Get<Zavrinto::Core::FeatureFlagsModel>().UpdateFeatureFlags({{flag, on}});
    }
    std::size_t Popups(const RecordingUiService::View& view) { return Ui().Openings(view).size(); }
};

TEST_F(SurveyServiceTest, TheFirstStartIsStoredAsPackedTicksAndTheSurveyIsDueAfterThirtySixHours)
{
    StartEconomy();
    const DateTime firstStart = Now();
    Survey();
    // Bit 62 is set on top of the ticks, so the stored number is not the bare tick count. A reader
    // has to mask the bit out before using the time.
    EXPECT_EQ(Preferences::GetString(SurveyService::FirstGameInstallTimeKey),
              std::to_string(firstStart.Ticks() | (std::int64_t{1} << 62)));

    Runtime().SkipTime(TimeSpan::FromHours(36));
    // Exactly 36 hours is not yet past the limit; one second more is. Passing true to
    // IsSurveyActive skips this wait.
    EXPECT_FALSE(Survey().IsSurveyTimePassed());
    EXPECT_FALSE(Survey().IsSurveyActive(false));
    EXPECT_TRUE(Survey().IsSurveyActive(true));
    Runtime().SkipTime(TimeSpan::FromSeconds(1));
    EXPECT_TRUE(Survey().IsSurveyTimePassed());
    EXPECT_TRUE(Survey().IsSurveyActive(false));
}

TEST_F(SurveyServiceTest, AStoredFirstStartIsKeptAndADamagedOneIsReplaced)
{
    const std::int64_t longAgo = (DateTime::UnixEpoch() + TimeSpan::FromDays(18262)).Ticks() | (std::int64_t{1} << 62);
    // Stored before the start, so that the service finds it and does not write its own time over
    // it.
    Preferences::SetString(SurveyService::FirstGameInstallTimeKey, std::to_string(longAgo));
    Start();
    EXPECT_TRUE(Survey().IsSurveyTimePassed());
    EXPECT_EQ(Preferences::GetString(SurveyService::FirstGameInstallTimeKey), std::to_string(longAgo));
}

TEST_F(SurveyServiceTest, ADamagedFirstStartCountsAsThisStart)
{
    // The value begins with digits on purpose. A parser that stopped at the x would read 12 ticks,
    // a time so long ago that the survey would be due at once.
    Preferences::SetString(SurveyService::FirstGameInstallTimeKey, "12x");
    StartEconomy();
    EXPECT_FALSE(Survey().IsSurveyTimePassed());
    EXPECT_EQ(Preferences::GetString(SurveyService::FirstGameInstallTimeKey),
              std::to_string(Now().Ticks() | (std::int64_t{1} << 62)));
}

TEST_F(SurveyServiceTest, TheRegularPopupOpensOnEachEntryUntilSeenAndNotDuringATutorial)
{
    Start();
    Survey().TryTriggerSurvey();
    EXPECT_EQ(Popups(UiViews::SurveyPopup), 0u) << "not due yet";

    Runtime().SkipTime(TimeSpan::FromHours(36));
    Get<FakeTutorialData>().Running = FakeTutorialData::Key::FirstQuarterTutorial;
    Survey().TryTriggerSurvey();
    EXPECT_EQ(Popups(UiViews::SurveyPopup), 0u);
    Get<FakeTutorialData>().Running = FakeTutorialData::Key::None;

    // Opening the popup does not mark it as seen, so each call opens it again: two calls, two
    // popups.
    Survey().TryTriggerSurvey();
    Survey().TryTriggerSurvey();
    EXPECT_EQ(Popups(UiViews::SurveyPopup), 2u);

    const auto& activated = Record<SurveyMessages::SurveyActivated>();
    Survey().MarkSurveyAsSeen();
    EXPECT_EQ(activated.size(), 1u);
    EXPECT_TRUE(PlayerPrefsHelper::GetBool(SurveyService::HasSeenSurveyPopupKey));
    EXPECT_TRUE(Survey().IsSurveyActive(false)) << "seen is not taken";
    // Once seen, the popup no longer opens by itself, although the survey is still active.
    Survey().TryTriggerSurvey();
    EXPECT_EQ(Popups(UiViews::SurveyPopup), 2u);
}

TEST_F(SurveyServiceTest, TheEndGamePopupOpensByItselfOnceEvenDuringATutorial)
{
    Start();
    SetFlag(FeatureFlags::EndGameSurveyEnabled, true);
    Get<FakeTutorialData>().Running = FakeTutorialData::Key::FirstQuarterTutorial;
    // Only an hour has passed and a tutorial is running, and both would hold back the regular
    // popup. The end game popup ignores them, and opening it stores the seen mark that stops the
    // second call.
    Survey().TryTriggerSurvey();
    Survey().TryTriggerSurvey();
    EXPECT_EQ(Popups(UiViews::EndGameSurveyPopup), 1u);
    EXPECT_TRUE(PlayerPrefsHelper::GetBool(SurveyService::EndGameSurveySeenKey));
    EXPECT_EQ(Popups(UiViews::SurveyPopup), 0u);
}

TEST_F(SurveyServiceTest, TakingTheSurveyPaysItsRewardOnceAndEndsTheOffer)
{
    Start();
    Runtime().SkipTime(TimeSpan::FromHours(36));
    const std::int64_t premium = Amount("resource.Premium");
    const auto& taken = Record<SurveyMessages::SurveyTaken>();

    Survey().MarkSurveyAsTaken();
    // The reward is added at once, without waiting for an answer, while a single request tells the
    // server.
    EXPECT_EQ(Amount("resource.Premium"), premium + 25);
    EXPECT_EQ(taken.size(), 1u);
    EXPECT_TRUE(PlayerPrefsHelper::GetBool(SurveyService::HasTakenSurveyPopupKey));
    ASSERT_EQ(Gateway().Requests.size(), 1u);
    EXPECT_EQ(Gateway().Requests[0].Call->Destination, "/game/survey/get-survey-reward");

    // Even the argument that skips the waiting time cannot bring back a survey already taken.
    EXPECT_FALSE(Survey().IsSurveyActive(true));
    Survey().TryTriggerSurvey();
    EXPECT_EQ(Popups(UiViews::SurveyPopup), 0u);
}

} // namespace

} // namespace Testing
