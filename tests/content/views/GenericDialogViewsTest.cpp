#include "game/ui/alerts/AlertMessages.h"
#include "game/ui/alerts/AlertPopupUiData.h"
#include "game/ui/alerts/ConfirmationMessages.h"
#include "game/ui/dialogs/generic/AnimatedMessagePopupUiData.h"
#include "game/ui/dialogs/generic/ConfirmationPopupPresenter.h"
#include "game/ui/dialogs/generic/InfoPopupUiData.h"
#include "tests/content/support/ViewTest.h"

namespace Testing {

using namespace Engine;
using namespace Zavrinto;
using namespace Zavrinto::Game;

namespace {

class GenericDialogViewsTest : public ViewTest {
protected:
    GenericDialogViewsTest()
    {
        Context().BindShared(Assets::Instance().Load<InfoAnimationsCatalogue>(InfoAnimationsCatalogue::Address));
        StartViews();
    }

    Callback<> Count()
    {
        return {this, [this] { ++Calls; }};
    }
    InfoAnimationRegistration& InfoAnimation() { return Get<InfoAnimationsCatalogue>().RegisteredInfoAnimations.at(0); }
    void OpenInfo() { Open(UiViews::InfoPopup, UiLayers::Popups, InfoPopupUiData{.OnSequenceReady = Count()}); }

    int Calls = 0;
};

} // namespace

TEST_F(GenericDialogViewsTest, AlertsShowOneAfterAnotherAndIgnoreTheBackKey)
{
    Hub().Publish(AlertMessages::ShowInfoMessage{
        .MessageText = "Your café has opened its doors. Come in and say hello!", .ButtonAction = Count()});
    Hub().Publish(AlertMessages::ShowInfoMessage{.MessageText = "Second", .ButtonText = "Lovely"});
    Settle();
    Snapshot("alert");
    EXPECT_EQ(TextOf("Ok"), "OK");
    EXPECT_FALSE(IsShown("Reset"));

    PressBack();
    EXPECT_EQ(TextOf("Title"), "Info");
    Tap("Ok");
    EXPECT_EQ(Calls, 1);
    EXPECT_EQ(TextOf("Message"), "Second");
    EXPECT_EQ(TextOf("Ok"), "Lovely");
    Tap("Ok");
    EXPECT_FALSE(IsShown("AlertPopup"));
}

TEST_F(GenericDialogViewsTest, AResetIsConfirmedOverTheAlertFirst)
{
    UseLanguage(Core::Locale::de_DE);
    Open(UiViews::AlertPopup, UiLayers::PopupsForeground,
         AlertPopupUiData{.HeadlineText = "Verbindung unterbrochen",
                          .MessageText = "Das hat nicht geklappt.",
                          .ResetAction = Count()});
    Snapshot("alert-error-de");

    Tap("Reset");
    EXPECT_EQ(TextOf("ConfirmationPopup/Title"), "Reset player data");
    Snapshot("confirmation");
    Tap("No");
    EXPECT_EQ(Calls, 0);

    Tap("Reset");
    Tap("Yes");
    EXPECT_EQ(Calls, 1);
    EXPECT_TRUE(IsShown("AlertPopup"));
}

TEST_F(GenericDialogViewsTest, AnEndlessMessageLeavesTheButtonInReach)
{
    std::string message;
    for (int line = 0; line < 200; ++line)
        message += "Something went wrong.\n";
    Open(UiViews::AlertPopup, UiLayers::PopupsForeground, AlertPopupUiData{.MessageText = message});

    Tap("Ok");
    EXPECT_FALSE(IsShown("AlertPopup"));
}

TEST_F(GenericDialogViewsTest, AConfirmationIsClosingWhenItsActionRunsAndTakesNoSecondTap)
{
    UseLanguage(Core::Locale::de_DE);
    const auto confirm = [this] {
        ++Calls;
        EXPECT_EQ(Shown<ConfirmationPopupPresenter>().CurrentState(), Core::UiPresenter::State::Closing);
    };
    Hub().Publish(
        ConfirmationMessages::ShowConfirmationMessage{.CancelButtonText = "", .ConfirmAction = {this, confirm}});
    Settle();
    EXPECT_EQ(TextOf("Yes"), "Ja");
    EXPECT_EQ(TextOf("No"), "");

    Hand().Tap(Find("Yes"));
    Tap("Yes");
    EXPECT_EQ(Calls, 1);
    EXPECT_FALSE(IsShown("ConfirmationPopup"));
}

TEST_F(GenericDialogViewsTest, AnInfoAnimationPlaysByItselfButWaitsForATapToClose)
{
    OpenInfo();
    const SceneObject& lastPicture = Find("PointsAnimation").Child(4);
    EXPECT_EQ(lastPicture.LocalScale().x, 0);
    RunFor(3);
    EXPECT_EQ(lastPicture.LocalScale().x, 1);
    EXPECT_EQ(Calls, 0);
    Snapshot("info");

    Tap("Continue");
    EXPECT_EQ(Calls, 1);
    EXPECT_FALSE(IsShown("InfoPopup"));
}

TEST_F(GenericDialogViewsTest, AManualInfoAnimationTakesATapAStep)
{
    InfoAnimation().AutomaticallyGoForward = false;
    OpenInfo();
    Tap("Continue");
    Tap("Continue");
    EXPECT_TRUE(IsShown("PointsAnimation"));
    Tap("Continue");
    EXPECT_EQ(Calls, 1);
}

TEST_F(GenericDialogViewsTest, AMissingInfoAnimationIsReportedAndDoesNotTrapThePlayer)
{
    InfoAnimation().InfoAnimationTemplate = {"Nowhere"};
    OpenInfo();
    EXPECT_TRUE(TakeError("SurvivalPointsInfo"));
    TakeErrors();

    Tap("Continue");
    EXPECT_FALSE(IsShown("InfoPopup"));
}

TEST_F(GenericDialogViewsTest, AnAnimatedMessageClosesItselfAndThenCallsBack)
{
    for (const bool blocking : {true, false}) {
        Calls = 0;
        Open(UiViews::AnimatedMessagePopup, UiLayers::Popups,
             AnimatedMessagePopupUiData{
                 .AnimatedMessage = "Quarter complete!", .CallbackAction = Count(), .IsBlockingBackground = blocking});
        RunFor(0.6);
        EXPECT_EQ(IsShown("Scrim"), blocking);
        EXPECT_EQ(Calls, 0);
        Snapshot("animated-message");

        ASSERT_TRUE(RunUntil([this] { return Calls == 1; }));
        EXPECT_FALSE(IsShown("AnimatedMessagePopup"));
    }
}

} // namespace Testing
