/*
 * Tests what the player sees and can touch while the game is waiting: the interaction blockers,
 * the spinner, the screen between two states and the screen shown at startup. A button on a panel
 * below acts as the probe, since a tap that raises its click count got through whatever lies
 * above. The fixture's constructor only binds the application service; each test starts the views
 * itself, so that it can first set the screen size or put up the initial picture.
 */
#include "content/views/LoadingViews.h"
#include "content/theme/Elements.h"
#include "game/shell/ApplicationService.h"
#include "game/ui/loading/InitialLoadingScreenPresenter.h"
#include "game/ui/loading/LoadingSpinnerPresenter.h"
#include "game/ui/registry/UiTemplatesCatalogue.h"
#include "game/ui/services/LoadingMessages.h"
#include "game/ui/services/ShowInteractionBlockerMessage.h"
#include "tests/content/support/ViewTest.h"

namespace Testing {

using namespace Engine;
using namespace Zavrinto;
using namespace Zavrinto::Game;

namespace {

using Blocker = ShowInteractionBlockerMessage::BlockerType;

class LoadingViewsTest : public ViewTest {
protected:
    LoadingViewsTest() { Context().Bind<ApplicationService>().As<Modules::IApplicationService>(); }

    void Block(Blocker type, bool show) { Hub().Publish(ShowInteractionBlockerMessage{.Show = show, .Type = type}); }

    /// Shows a button on one of the game's layers.
    void ShowButton()
    {
        // Registers a panel with a single button under the quests panel's template, which has to
        // happen before Open asks for that view.
        UiTemplatesCatalogue::Register(&UiTemplatesCatalogue::QuestsPanel, [](SceneObject& root) {
            Content::Hud<Core::UiPresenter>(root, [](auto&) { return Content::Stack(Content::PrimaryButton()); });
        });
        Open(UiViews::QuestsPanel, UiLayers::Panels);
        Shown<DefaultButton>().OnClick.Add(this, [this] { ++_clicks; });
    }

    // Taps where the button is and reports whether the click arrived. Comparing with the count
    // from before lets a test ask repeatedly, and no frame is run here, so the answer holds for
    // the present moment.
    bool ButtonReacts()
    {
        const int before = _clicks;
        Hand().Tap(Find("PrimaryButton"));
        return _clicks > before;
    }

private:
    int _clicks = 0;
};

} // namespace

TEST_F(LoadingViewsTest, BothBlockersSwallowTapsUntilTheyAreReleased)
{
    StartViews();
    ShowButton();
    for (const Blocker type : {Blocker::Loading, Blocker::Invisible}) {
        Block(type, true);
        EXPECT_FALSE(ButtonReacts());
        Block(type, false);
        EXPECT_TRUE(ButtonReacts());
    }
}

TEST_F(LoadingViewsTest, TheSpinnerShowsOnlyForALongWaitAndThenFadesOut)
{
    StartViews();
    Block(Blocker::Loading, true);
    const CanvasGroup& spinner = *Shown<LoadingSpinnerPresenter>().canvasGroup;
    // After 0.45 s the spinner is still fully transparent, so a short wait passes without a
    // flicker.
    RunFor(0.45);
    EXPECT_EQ(spinner.Alpha(), 0);
    Block(Blocker::Loading, false);
    // Waits beyond the point where the spinner would have appeared, to show that the release
    // cancelled it.
    RunFor(1);
    EXPECT_EQ(spinner.Alpha(), 0);

    Block(Blocker::Loading, true);
    RunFor(1.1);
    EXPECT_EQ(spinner.Alpha(), 1);
    Snapshot("spinner");
    Block(Blocker::Loading, false);
    // The fade takes between 0.2 and 0.4 s: the spinner is still there at this check and gone at
    // the next.
    RunFor(0.2);
    EXPECT_TRUE(IsShown("LoadingSpinner"));
    RunFor(0.2);
    EXPECT_FALSE(IsShown("LoadingSpinner"));
}

TEST_F(LoadingViewsTest, TheSwitchScreenReportsBeingOpaqueAndClosesInALaterFrame)
{
    StartViews();
    ShowButton();
    const auto& opened = Record<LoadingMessages::SwitchStateUiOpenedMessage>();
    const auto& closed = Record<LoadingMessages::SwitchStateUiClosedMessage>();

    // Two rounds show that the screen can be used again. The message counts grow by one per round,
    // so they are compared with the round number.
    for (std::size_t round = 1; round <= 2; ++round) {
        Ui().OpenUi(UiViews::SwitchStateLoadingScreen, UiLayers::Loading);
        // The opened message comes some frames after OpenUi. Stopping the test when it stays away
        // matters, because the checks below assume an opaque cover.
        ASSERT_TRUE(RunUntil([&] { return opened.size() == round; }));
        EXPECT_EQ(Find("Cover").GetComponent<CanvasGroup>()->Alpha(), 1);
        EXPECT_FALSE(ButtonReacts());
        Snapshot("switch");

        Ui().CloseAllUiOnLayer(UiLayers::Loading);
        // Directly after the call the closed message is still missing: in the first round the
        // count is 0 here and 1 after Settle.
        EXPECT_EQ(closed.size(), round - 1);
        Settle();
        EXPECT_EQ(closed.size(), round);
        EXPECT_TRUE(ButtonReacts());
    }
}

TEST_F(LoadingViewsTest, TheSwitchScreenMayBeClosedByWhoeverHearsThatItIsOpaque)
{
    StartViews();
    const auto& closed = Record<LoadingMessages::SwitchStateUiClosedMessage>();
    // Closes the screen from inside the handler of its own opened message, so closing begins while
    // opening is still being reported.
    Hub().Subscribe<LoadingMessages::SwitchStateUiOpenedMessage>(this,
                                                                 [this] { Ui().CloseAllUiOnLayer(UiLayers::Loading); });

    Open(UiViews::SwitchStateLoadingScreen, UiLayers::Loading);
    Settle();
    EXPECT_EQ(closed.size(), 1u);
    EXPECT_FALSE(IsShown("InvisibleInputBlocker"));
}

TEST_F(LoadingViewsTest, TheGameLoadingScreenTakesOverFromTheFirstPictureAndNamesTheVersion)
{
    // The first picture is put up before the views start and so has to work without them.
    Template("InitialLoadingScreen", Content::BuildInitialLoadingScreen).Instantiate();
    EXPECT_EQ(TextOf("Logo"), "Brimvale");
    StartViews();
    Open(UiViews::GameLoadingScreen, UiLayers::InitialLoading);
    Shown<InitialLoadingScreenPresenter>().Destroy();
    // Runs a frame for the destruction to take effect before the scene is checked.
    Step();

    EXPECT_FALSE(IsShown("InitialLoadingScreen"));
    EXPECT_EQ(TextOf("Version"), "\nClient version: " + Get<Modules::IApplicationService>().GetFullVersionString());
    const float angle = EulerAngles(Find("Indicator").LocalRotation()).z;
    RunFor(1);
    // The indicator turns by 50 degrees a second towards smaller z angles, checked to within one
    // degree.
    EXPECT_NEAR(EulerAngles(Find("Indicator").LocalRotation()).z, angle - 50, 1);
    Snapshot("loading");
}

TEST_F(LoadingViewsTest, TheGameLoadingScreenFillsATablet)
{
    UseScreen(768, 1024);
    StartViews();
    UseLanguage(Core::Locale::de_DE);
    Open(UiViews::GameLoadingScreen, UiLayers::InitialLoading);
    Snapshot("loading-tablet-de");
}

} // namespace Testing
