/*
 * Covers the general dialogs: alerts, confirmations, info animations and messages that close by
 * themselves. Most are requested by messages on the hub, some opened directly, and the tests tap
 * or press back to see which dialog comes next and whether an action has run. All actions go
 * through one counter, so a wrong, missing or repeated call shows in its value. A second,
 * parameterised suite shows the same dialogs on several screens and in two languages and takes
 * pictures of them.
 */
#include "game/integration/localization/Loca.h"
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
    // The catalogue has to be bound before StartViews, as the info popup takes its animations from
    // there.
    GenericDialogViewsTest()
    {
        Context().BindShared(Assets::Instance().Load<InfoAnimationsCatalogue>(InfoAnimationsCatalogue::Address));
        StartViews();
    }

    // Each callback made here raises the same counter. Tests that hand it to several actions learn
    // how many ran, not which one.
    Callback<> Count()
    {
        return {this, [this] { ++Calls; }};
    }
    // Gives a reference into the bound catalogue, so changes must be made before the popup opens.
    // at() throws if the catalogue is empty.
    InfoAnimationRegistration& InfoAnimation() { return Get<InfoAnimationsCatalogue>().RegisteredInfoAnimations.at(0); }
    void OpenInfo() { Open(UiViews::InfoPopup, UiLayers::Popups, InfoPopupUiData{.OnSequenceReady = Count()}); }

    // Adds up over the whole test; a test that loops resets it or expects no calls at all.
    int Calls = 0;
};

} // namespace

TEST_F(GenericDialogViewsTest, AlertsShowOneAfterAnotherAndIgnoreTheBackKey)
{
    Hub().Publish(AlertMessages::ShowInfoMessage{
        .MessageText = "Your café has opened its doors. Come in and say hello!", .ButtonAction = Count()});
    // Published while the first alert is waiting or shown. It must not replace that one and comes
    // up only after its button was tapped.
    Hub().Publish(AlertMessages::ShowInfoMessage{.MessageText = "Second", .ButtonText = "Lovely"});
    Settle();
    Snapshot("alert");
    // The first alert names no button text and gets the default, the second brings its own.
    EXPECT_EQ(TextOf("Ok"), "OK");
    EXPECT_FALSE(IsShown("Reset"));

    // The first alert has an action and is not declinable, so the back key leaves it standing and
    // its action undone.
    PressBack();
    EXPECT_EQ(TextOf("Title"), "Info");
    Tap("Ok");
    EXPECT_EQ(Calls, 1);
    EXPECT_EQ(TextOf("Message"), "Second");
    EXPECT_EQ(TextOf("Ok"), "Lovely");
    Tap("Ok");
    EXPECT_FALSE(IsShown("AlertPopup"));
}

TEST_F(GenericDialogViewsTest, AnAlertThatCanBeDeclinedClosesByItsCrossOrTheBackKeyAndLeavesItsActionUndone)
{
    // Both ways out are run through the same steps, since they have to end alike.
    const auto decline = [this](bool byBack) {
        if (byBack)
            PressBack();
        else
            Tap("AlertPopup/CloseButton");
    };
    for (const bool byBack : {true, false}) {
        Hub().Publish(AlertMessages::ShowAlertMessage{
            .HeadlineText = "Leaving already?", .ButtonText = "Quit", .ButtonAction = Count(), .Declinable = true});
        Hub().Publish(AlertMessages::ShowInfoMessage{.MessageText = "Only so you know"});
        Settle();
        decline(byBack);
        EXPECT_EQ(TextOf("Message"), "Only so you know") << "the next alert comes in";
        // The second alert is not marked as declinable but has no action either. Nothing is lost
        // by leaving it, so cross and back key work here too.
        decline(byBack);
        EXPECT_FALSE(IsShown("AlertPopup"));
        // Neither way runs the action, in neither round; the counter is not reset in between.
        EXPECT_EQ(Calls, 0);
    }

    // One whose button is the only way on keeps the player to it.
    Hub().Publish(AlertMessages::ShowErrorMessage{.ButtonText = "Retry", .ButtonAction = Count()});
    Settle();
    EXPECT_FALSE(IsShown("AlertPopup/CloseButton"));
    // The tap on Ok right after this still finds its button, which shows that the back key was
    // ignored.
    PressBack();
    Tap("Ok");
    EXPECT_EQ(Calls, 1);
}

TEST_F(GenericDialogViewsTest, ClosingAnAlertOfAnotherSenderLetsTheNextQueuedOneIn)
{
    Hub().Publish(AlertMessages::ShowInfoMessage{.MessageText = "Queued first"});
    Hub().Publish(AlertMessages::ShowInfoMessage{.MessageText = "Queued second"});
    // Opened past the queue and shown at once, although two alerts were sent before it. Closing it
    // has to move the queue on, or those two would never be seen. They come as second, then first.
    Open(UiViews::AlertPopup, UiLayers::PopupsForeground, AlertPopupUiData{.MessageText = "Direct"});
    EXPECT_EQ(TextOf("Message"), "Direct");

    Tap("Ok");
    EXPECT_EQ(TextOf("Message"), "Queued second");
    Tap("Ok");
    EXPECT_EQ(TextOf("Message"), "Queued first");
    Tap("Ok");
    EXPECT_FALSE(IsShown("AlertPopup"));
}

TEST_F(GenericDialogViewsTest, AResetIsConfirmedOverTheAlertFirst)
{
    UseLanguage(Core::Locale::de_DE);
    // An action for resetting makes the reset button appear. Tapping it only opens a confirmation
    // on top.
    Open(UiViews::AlertPopup, UiLayers::PopupsForeground,
         AlertPopupUiData{.HeadlineText = "Verbindung unterbrochen",
                          .MessageText = "Das hat nicht geklappt.",
                          .ResetAction = Count()});
    Snapshot("alert-error-de");

    Tap("Reset");
    EXPECT_EQ(TextOf("ConfirmationPopup/Title"), "Reset player data");
    Snapshot("confirmation");
    Tap("No");
    // "No" leads back to the alert without running the action, so the reset can be tried again.
    EXPECT_EQ(Calls, 0);

    Tap("Reset");
    Tap("Yes");
    EXPECT_EQ(Calls, 1);
    // The confirmed reset runs once and closes only the confirmation: the alert below stays.
    EXPECT_TRUE(IsShown("AlertPopup"));
}

// A missing headline is replaced by the dialog's own, "Info" or "Careful!". A missing message is
// not replaced by a text; its element is hidden.
TEST_F(GenericDialogViewsTest, ALeftOutHeadlineOrMessageGivesWayToTheDialogsOwn)
{
    Hub().Publish(AlertMessages::ShowAlertMessage{.MessageText = "Hello"});
    Hub().Publish(ConfirmationMessages::ShowConfirmationMessage{});
    Settle();
    EXPECT_EQ(TextOf("AlertPopup/Title"), "Info");
    EXPECT_EQ(TextOf("AlertPopup/Message"), "Hello");
    EXPECT_EQ(TextOf("ConfirmationPopup/Title"), "Careful!");
    EXPECT_FALSE(IsShown("ConfirmationPopup/Message"));

    // The confirmation is answered first and the alert after it, so that the next alert starts on
    // an empty screen.
    Tap("No");
    Tap("Ok");
    Hub().Publish(AlertMessages::ShowAlertMessage{.HeadlineText = "Hi"});
    Settle();
    EXPECT_EQ(TextOf("AlertPopup/Title"), "Hi");
    EXPECT_FALSE(IsShown("AlertPopup/Message"));
}

TEST_F(GenericDialogViewsTest, AnEndlessMessageLeavesTheButtonInReach)
{
    std::string message;
    // Two hundred lines are far more than the dialog can show at once. The text must not push the
    // button out of reach, which the tap below would notice.
    for (int line = 0; line < 200; ++line)
        message += "Something went wrong.\n";
    Open(UiViews::AlertPopup, UiLayers::PopupsForeground, AlertPopupUiData{.MessageText = message});

    Tap("Ok");
    EXPECT_FALSE(IsShown("AlertPopup"));
}

TEST_F(GenericDialogViewsTest, AConfirmationIsClosingWhenItsActionRunsAndTakesNoSecondTap)
{
    UseLanguage(Core::Locale::de_DE);
    // Checks the state from inside the action, the only moment at which the order of closing and
    // calling can be seen.
    const auto confirm = [this] {
        ++Calls;
        EXPECT_EQ(Shown<ConfirmationPopupPresenter>().CurrentState(), Core::UiPresenter::State::Closing);
    };
    Hub().Publish(
        ConfirmationMessages::ShowConfirmationMessage{.CancelButtonText = "", .ConfirmAction = {this, confirm}});
    Settle();
    // The confirm text was left out and comes from the chosen language.
    EXPECT_EQ(TextOf("Yes"), "Ja");
    EXPECT_EQ(TextOf("No"), "");

    // Two taps in a row on the same button, the first given directly by the hand. The popup is
    // already closing when the second comes, so the action runs once.
    Hand().Tap(Find("Yes"));
    Tap("Yes");
    EXPECT_EQ(Calls, 1);
    EXPECT_FALSE(IsShown("ConfirmationPopup"));
}

TEST_F(GenericDialogViewsTest, TheBackKeyAnswersNoOnlyWhereNoDoesNothingButClose)
{
    Hub().Publish(
        ConfirmationMessages::ShowConfirmationMessage{.HeadlineText = "Buy 20 Gems?", .ConfirmAction = Count()});
    Settle();
    Snapshot("confirmation-declinable");
    // Without a cancel action, "no" means nothing but closing. The cross is offered and the back
    // key may stand in for it.
    EXPECT_TRUE(IsShown("ConfirmationPopup/CloseButton"));
    PressBack();
    EXPECT_FALSE(IsShown("ConfirmationPopup"));
    EXPECT_EQ(Calls, 0);

    // A "no" that is a choice of its own waits for its tap.
    Hub().Publish(ConfirmationMessages::ShowConfirmationMessage{
        .HeadlineText = "Which account?", .ConfirmAction = Count(), .CancelAction = Count()});
    Settle();
    // With a cancel action there is no cross, and the back key must not pick one of the two
    // answers for the player.
    EXPECT_FALSE(IsShown("ConfirmationPopup/CloseButton"));
    PressBack();
    EXPECT_TRUE(IsShown("ConfirmationPopup"));
    EXPECT_EQ(Calls, 0);
    Tap("No");
    EXPECT_EQ(Calls, 1);
    EXPECT_FALSE(IsShown("ConfirmationPopup"));
}

TEST_F(GenericDialogViewsTest, AnInfoAnimationPlaysByItselfButWaitsForATapToClose)
{
    OpenInfo();
    const SceneObject& lastPicture = Find("PointsAnimation").Child(4);
    // The fifth and last picture starts at scale 0 and has grown to 1 after 3 s, so its scale
    // tells whether the sequence has run through.
    EXPECT_EQ(lastPicture.LocalScale().x, 0);
    RunFor(3);
    EXPECT_EQ(lastPicture.LocalScale().x, 1);
    // The end of the pictures alone does not call back: that happens only when the player taps to
    // go on.
    EXPECT_EQ(Calls, 0);
    Snapshot("info");

    Tap("Continue");
    EXPECT_EQ(Calls, 1);
    EXPECT_FALSE(IsShown("InfoPopup"));
}

TEST_F(GenericDialogViewsTest, AnInfoOpenedAgainStartsAfreshWithoutTheStepsOfTheFirstOpening)
{
    // Both look their picture up anew on each call, as opening again may put other objects in
    // place of the earlier ones.
    const auto second = [this] { return Find("PointsAnimation").Child(2).LocalScale().x; };
    const auto last = [this] { return Find("PointsAnimation").Child(4).LocalScale().x; };
    // Opened again before its second step: only the new opening's first step shows.
    OpenInfo();
    // Short enough that the first opening has not reached its second step, which is therefore
    // still pending when the popup opens again.
    RunFor(0.1);
    OpenInfo();
    EXPECT_EQ(second(), 0);
    RunFor(3);
    EXPECT_EQ(last(), 1);

    // Opened again after its last step: back to the start.
    OpenInfo();
    EXPECT_EQ(last(), 0);
    RunFor(3);
    Tap("Continue");
    // Three openings handed over a callback each, but only the one that is tapped to its end may
    // call.
    EXPECT_EQ(Calls, 1);
    EXPECT_FALSE(IsShown("InfoPopup"));
}

TEST_F(GenericDialogViewsTest, AManualInfoAnimationTakesATapAStep)
{
    // Has to be set before opening. Two taps then move through the steps with the animation still
    // shown, and the third one ends it and calls back.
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
    // An address under which no template can be loaded. The error has to name the animation, and
    // the popup must still close by its button.
    InfoAnimation().InfoAnimationTemplate = {"Nowhere"};
    OpenInfo();
    EXPECT_TRUE(TakeError("SurvivalPointsInfo"));
    // Takes whatever further errors the failed loading has left behind.
    TakeErrors();

    Tap("Continue");
    EXPECT_FALSE(IsShown("InfoPopup"));
}

TEST_F(GenericDialogViewsTest, AnAnimatedMessageClosesItselfAndThenCallsBack)
{
    for (const bool blocking : {true, false}) {
        // The loop runs the popup twice and waits for exactly one call each time, so the count
        // starts over.
        Calls = 0;
        Open(UiViews::AnimatedMessagePopup, UiLayers::Popups,
             AnimatedMessagePopupUiData{
                 .AnimatedMessage = "Quarter complete!", .CallbackAction = Count(), .IsBlockingBackground = blocking});
        // Late enough for the message to be on screen and too early for it to close, so the scrim
        // can be compared and no call may have come yet.
        RunFor(0.6);
        EXPECT_EQ(IsShown("Scrim"), blocking);
        EXPECT_EQ(Calls, 0);
        Snapshot("animated-message");

        ASSERT_TRUE(RunUntil([this] { return Calls == 1; }));
        // Checked as soon as the call has come: the popup must already be gone by then, so that
        // the callback can open something else.
        EXPECT_FALSE(IsShown("AnimatedMessagePopup"));
    }
}

namespace {

// One screen to test on. The name ends up in the test name as well as in the picture names, so it
// must be unique and hold only letters, digits or underscores.
struct Display {
    std::string Name;
    Vector2Int Size;
    Core::Locale Language;
};

class GenericDialogLookTest : public ViewTest, public ::testing::WithParamInterface<Display> {
protected:
    GenericDialogLookTest()
    {
        Context().BindShared(Assets::Instance().Load<InfoAnimationsCatalogue>(InfoAnimationsCatalogue::Address));
        // The screen size is set before the views start, so they are laid out for it from the
        // beginning. The language follows once they are running.
        UseScreen(GetParam().Size.x, GetParam().Size.y);
        StartViews();
        UseLanguage(GetParam().Language);
    }

    // Adds the display's name, as in "alert-tall", so the displays do not share a picture.
    void Shoot(const std::string& what) { Snapshot(what + "-" + GetParam().Name); }
};

TEST_P(GenericDialogLookTest, EveryDialogFitsWithItsOwnTexts)
{
    using namespace LocaKeys::Base;
    Hub().Publish(AlertMessages::ShowAlertMessage{.HeadlineText = Loca::GetText(ErrorMessage::ConnectionLostHeader),
                                                  .MessageText = Loca::GetText(ErrorMessage::ConnectionLostBody),
                                                  .ButtonText = Loca::GetText(Generic::Reload)});
    // Waits behind the first alert until its Ok is tapped. The long text without natural breaks
    // puts the layout to the test.
    Hub().Publish(AlertMessages::ShowErrorMessage{
        .MessageText = "Network error: ErrorCode: 500 errorString:HTTP/1.1 500 Internal Server Error ErrorResponse: "
                       "{\"error\":\"upstream_timeout\",\"retry_after_seconds\":30}"});
    Settle();
    Shoot("alert");
    Tap("Ok");
    // The message carries no reset action of its own, yet an error alert offers the reset button.
    EXPECT_TRUE(IsShown("Reset"));
    Shoot("alert-error");
    Tap("Ok");

    Hub().Publish(ConfirmationMessages::ShowConfirmationMessage{.HeadlineText = Loca::GetText(Generic::Warning),
                                                                .MessageText = Loca::GetText(Generic::Warning)});
    Settle();
    Shoot("confirmation");
    Tap("No");
    // Both button texts are far longer than a plain yes or no, so they have to fit on the
    // narrowest screen too.
    Hub().Publish(ConfirmationMessages::ShowConfirmationMessage{
        .HeadlineText = "Account warning",
        .MessageText = "Are you sure you want to load the other account? This will delete your local account.",
        .ConfirmButtonText = "Yes I want to load the other account. (Delete local account)",
        .CancelButtonText = "No i want to keep playing my local account."});
    Settle();
    Shoot("confirmation-long");
    // No confirm action was given; "Yes" then simply closes the popup.
    Tap("Yes");
    EXPECT_FALSE(IsShown("ConfirmationPopup"));

    Open(UiViews::InfoPopup, UiLayers::Popups, InfoPopupUiData{});
    // Long enough for the last picture to have appeared, so the snapshot shows the finished
    // sequence.
    RunFor(3);
    Shoot("info");
    Tap("Continue");
    EXPECT_FALSE(IsShown("InfoPopup"));

    Open(UiViews::AnimatedMessagePopup, UiLayers::Popups,
         AnimatedMessagePopupUiData{.AnimatedMessage = "Brimvale grows!", .IsBlockingBackground = true});
    // The message closes by itself, so the picture has to be taken while it is still up.
    RunFor(0.6);
    Shoot("animated-message");
}

// The sizes range from 540 x 960 over a tall 1080 x 2400 to a wider 768 x 1024. The last argument
// names each test after its display instead of a running number.
INSTANTIATE_TEST_SUITE_P(Displays, GenericDialogLookTest,
                         ::testing::Values(Display{"phone", {540, 960}, Core::Locale::en_US},
                                           Display{"tall", {1080, 2400}, Core::Locale::de_DE},
                                           Display{"tablet", {768, 1024}, Core::Locale::de_DE}),
                         [](const auto& info) { return info.param.Name; });

} // namespace

} // namespace Testing
