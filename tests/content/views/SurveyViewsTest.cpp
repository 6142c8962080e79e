/*
 * Opens the two survey popups and checks the reward, the address that is opened and the two stored
 * flags, seen and taken. The fixture binds the survey service and what it needs before it starts
 * the views, and then points the form at a made-up server. Taking the survey goes through a tap on
 * its button, declining through the back button. The stored flags are what later openings depend
 * on.
 */
#include "engine/device/UrlOpener.h"
#include "game/features/survey/SurveyService.h"
#include "game/network/NetworkModel.h"
#include "game/shell/config/DotEnvConfig.h"
#include "game/ui/widgets/DefaultButton.h"
#include "modules/helpers/PlayerPrefsHelper.h"
#include "tests/content/support/ViewTest.h"
#include "tests/game/support/UiTest.h"
#include "zavcore/feature_flags/FeatureFlagsModel.h"
#include "zavcore/portal/IPortalService.h"

namespace Testing {

using namespace Engine;
using namespace Zavrinto;
using namespace Zavrinto::Game;
namespace PlayerPrefsHelper = Modules::PlayerPrefsHelper;

namespace {

class SurveyViewsTest : public ViewTest {
protected:
    SurveyViewsTest()
    {
        // The bindings come before StartViews, so that the views can resolve the survey service
        // when they are built.
        Context().Bind<Core::FeatureFlagsModel>();
        Context().Bind<SurveyService>().As<ISurveyService>();
        Context().Bind<NetworkModel>();
        StartViews();
        // The form's path and the server are kept apart; the address expected below is the server
        // followed by this path and the player's query.
        Get<DotEnvConfig>().SurveyFormUrl = "/survey/form";
        Get<NetworkModel>().SelectServer("https://town.example");
    }
};

} // namespace

TEST_F(SurveyViewsTest, OpeningTheFormPaysTheRewardAndClosesThePopup)
{
    // The balance is compared with this starting value, so the test does not depend on how many
    // gems a new player has.
    const std::int64_t gems = Amount("resource.Premium");
    Open(UiViews::SurveyPopup, UiLayers::Popups);
    Snapshot("survey");
    EXPECT_EQ(TextOf("Reward"), "25");

    Tap("OpenSurvey");
    const auto session = Get<Core::IPortalService>().CurrentSessionInfo();
    // Comparing the whole list also proves that the tap opened exactly one page.
    EXPECT_EQ(
        UrlOpener::Instance().OpenedUrls(),
        std::vector<std::string>{"https://town.example/survey/form?player_id=" + std::to_string(session->AccountId) +
                                 "&market_id=" + session->MarketId + "&game_id=KSR"});
    EXPECT_EQ(Amount("resource.Premium"), gems + 25);
    EXPECT_FALSE(IsShown("SurveyPopup"));
    EXPECT_TRUE(PlayerPrefsHelper::GetBool(SurveyService::HasTakenSurveyPopupKey));
    EXPECT_TRUE(PlayerPrefsHelper::GetBool(SurveyService::HasSeenSurveyPopupKey));
}

TEST_F(SurveyViewsTest, ClosingWithoutTheFormOnlyMarksItSeen)
{
    UseLanguage(Core::Locale::de_DE);
    const std::int64_t gems = Amount("resource.Premium");
    Open(UiViews::SurveyPopup, UiLayers::Popups);
    Snapshot("survey-de");
    // Leaving with the back button must count as seen but not as taken, and must neither pay nor
    // open anything.
    PressBack();
    EXPECT_FALSE(IsShown("SurveyPopup"));
    EXPECT_TRUE(PlayerPrefsHelper::GetBool(SurveyService::HasSeenSurveyPopupKey));
    EXPECT_FALSE(PlayerPrefsHelper::GetBool(SurveyService::HasTakenSurveyPopupKey));
    EXPECT_EQ(Amount("resource.Premium"), gems);
    EXPECT_TRUE(UrlOpener::Instance().OpenedUrls().empty());
}

TEST_F(SurveyViewsTest, TheEndGameSurveyCanBeTakenOnlyOnceAndNotDuringATutorial)
{
    // Looks the button up anew on each call, because the popup is closed and reopened between the
    // checks.
    const auto interactable = [this] { return Find("OpenSurvey").GetComponent<DefaultButton>()->IsInteractable(); };
    Open(UiViews::EndGameSurveyPopup, UiLayers::Popups);
    Snapshot("end-game-survey");
    EXPECT_TRUE(interactable()) << "the 36 hours do not count here";
    PressBack();

    // The tutorial is set running before the popup opens, so the button is already disabled when
    // it appears.
    Get<FakeTutorialData>().Running = FakeTutorialData::Key::FirstQuarterTutorial;
    Open(UiViews::EndGameSurveyPopup, UiLayers::Popups);
    EXPECT_FALSE(interactable());
    // Cleared again so that the next opening offers a working button, which the tap below needs.
    Get<FakeTutorialData>().Running = FakeTutorialData::Key::None;
    PressBack();

    UseLanguage(Core::Locale::de_DE);
    Open(UiViews::EndGameSurveyPopup, UiLayers::Popups);
    Snapshot("end-game-survey-de");
    Tap("OpenSurvey");
    EXPECT_TRUE(PlayerPrefsHelper::GetBool(SurveyService::HasTakenSurveyPopupKey));
    // No tutorial is running now, so the taken flag stored by the tap is what has to disable the
    // button.
    Open(UiViews::EndGameSurveyPopup, UiLayers::Popups);
    EXPECT_FALSE(interactable());
}

} // namespace Testing
