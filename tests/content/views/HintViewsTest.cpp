/*
 * Checks tooltips and toast notifications by driving them with simulated touches and hub messages
 * and then reading the scene that results. The tooltip tests put up an element carrying a tooltip
 * source, hold a finger on it and measure the panel; time advances only through explicit runs of
 * frames. The toast tests bind the toast service before the views start, open the panel and
 * publish messages to it. The last test repeats both kinds of hint on several screen sizes and
 * languages and keeps snapshots.
 */
#include "content/theme/Elements.h"
#include "content/theme/Widgets.h"
#include "engine/render/Screen.h"
#include "engine/scene/Layers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollView.h"
#include "game/design/DesignIds.h"
#include "game/design/definitions/ResourceDefinition.h"
#include "game/features/quests/QuestlineMessages.h"
#include "game/features/toasts/ToastNotificationMessages.h"
#include "game/features/toasts/ToastNotificationService.h"
#include "game/features/tutorial/TutorialMessages.h"
#include "game/ui/registry/UiLayers.h"
#include "game/ui/registry/UiViews.h"
#include "game/ui/tooltips/StopScrollAndTooltipsOnLongTapView.h"
#include "game/ui/tooltips/TooltipPresenter.h"
#include "game/ui/tooltips/TooltipSource.h"
#include "game/ui/widgets/ResourceIconWidget.h"
#include "game/world/camera/CityQuickJumpMessages.h"
#include "tests/content/support/ViewTest.h"
#include "zavcore/localization/Locale.h"

namespace Testing {

namespace {

using namespace Engine;
using namespace Zavrinto;
using namespace Zavrinto::Content;
using namespace Zavrinto::Game;

class TooltipTest : public ViewTest {
protected:
    TooltipTest() { StartViews(); }

    // The text serves twice: it is what the tooltip shows and the name under which Find and Middle
    // look the element up, so sources shown together need different texts.
    static Element Source(const std::string& text)
    {
        return Element(text).Size(200).Touchable().With<TextTooltipSource>([text](auto& source) { source.Init(text); });
    }
    Vector2 Middle(std::string_view path) const { return TestInput::CenterOf(Find(path)); }
    Rect Panel() const { return RectTransform::Of(Find("Tooltip")).ScreenRect(); }
    // Presses and waits 0.2 s without lifting, long enough for a source with the default delay to
    // show its tooltip. The finger stays down, so a test must release it before pressing with the
    // same number again.
    void Hold(Vector2 position, std::int64_t finger = 1)
    {
        Hand().Press(position, finger);
        RunFor(0.2);
    }
};

TEST_F(TooltipTest, StaysOnTheScreenAndClearOfTheFingerUntilThatLifts)
{
    Show(Source("A hint that is long enough to need a second line.").Fill());
    Hold({270, 400});
    EXPECT_NEAR(Panel().Center().x, 270, 0.1);
    // The panel's near edge keeps 35 units from the finger: 400 + 35 = 435. The smoothed test ends
    // on the same distance, 600 + 35 = 635.
    EXPECT_NEAR(Panel().Y, 435, 0.1);

    // Visits x = 5, 58, ... 535 at three heights, so the finger comes within 5 units of the
    // screen's edges, where the panel has to change sides to stay inside 540 by 960.
    for (float x = 5; x < 540; x += 53) {
        for (const float y : {5.0f, 480.0f, 955.0f}) {
            Hand().Move({x, y}, 1);
            EXPECT_FALSE(Panel().Contains({x, y}));
            EXPECT_TRUE(Panel().X >= 0 && Panel().Y >= 0 && Panel().Max().x <= 540 && Panel().Max().y <= 960);
            // Without a limit on the distance, a panel parked in a far corner would pass the two
            // checks above.
            EXPECT_LT(glm::distance(Panel().Center(), Vector2(x, y)), 220) << x << ' ' << y;
        }
    }
    Hand().Release({535, 955}, 1);
    EXPECT_FALSE(IsShown("Tooltip"));
}

TEST_F(TooltipTest, GlidesAfterTheFingerWhenSmoothed)
{
    Show(Source("Hint").Fill());
    Hold({270, 200});
    Shown<TooltipPresenterBase>().smoothMovement = true;
    Hand().Move({270, 600}, 1);
    // The panel starts at 235 (200 + 35). Still being below 300 right after the move shows that it
    // did not jump to its goal.
    EXPECT_LT(Panel().Y, 300);
    RunFor(1);
    EXPECT_NEAR(Panel().Y, 635, 0.1);
}

TEST_F(TooltipTest, WaitsForItsDelayAndGoesWithASecondFinger)
{
    // The delay of 0.5 s is longer than the 0.2 s that Hold waits, so the tooltip is still pending
    // when Hold returns.
    Show(Source("Hint").Fill()).GetComponent<TooltipSource>()->showDelay = 0.5f;
    Hold({100, 100});
    EXPECT_FALSE(IsShown("Tooltip"));
    Hand().Release({100, 100}, 1);
    // Runs well past the delay to show that lifting the finger cancels the pending tooltip instead
    // of merely postponing it.
    RunFor(1);
    EXPECT_FALSE(IsShown("Tooltip"));

    Hold({100, 100});
    // Together with Hold this makes 0.7 s, which is past the 0.5 s delay.
    RunFor(0.5);
    EXPECT_TRUE(IsShown("Tooltip"));
    Hold({400, 800}, 2);
    EXPECT_FALSE(IsShown("Tooltip"));
}

TEST_F(TooltipTest, FollowsASlidingFingerToAnotherSourceUnlessThatBlocksIt)
{
    // Set on C alone, so that sliding from A to B switches the tooltip while sliding on to C
    // removes it.
    const auto block = [](TooltipSource& source) { source.blockNewToolTipsOnDrag = true; };
    Show(Row(Source("A"), Source("B"), Source("C").Edit<TooltipSource>(block)).Pin(Anchor::Center));
    Hold(Middle("A"));
    Hand().Move(Middle("B"), 1);
    Step(2);
    EXPECT_EQ(TextOf("Tooltip"), "B");
    Hand().Move(Middle("C"), 1);
    Step(2);
    EXPECT_FALSE(IsShown("Tooltip"));
}

TEST_F(TooltipTest, AListScrollsUnderItUnlessTheFingerRestsFirst)
{
    Handle<ScrollView> list;
    const auto guard = [](auto& view) { view.targetImage = view.Object().template GetComponent<Graphic>(); };
    // The content is far larger than the screen, which leaves the list room to scroll under the
    // finger.
    Show(ScrollList(Column(Source("Hint").Size(1000, 4000)))
             .Fill()
             .Into(list)
             .With<StopScrollAndTooltipsOnLongTapView>(guard))
        .SetLayerRecursively(Layers::UI);
    // Returns how far the list's content moved while the finger went from y = 300 to 400 in steps
    // of 20. The finger is still down afterwards, so the caller can check the tooltip before
    // releasing.
    const auto pushUp = [&](double rest) {
        const float before = list->content->AnchoredPosition().y;
        Hold({270, 300});
        RunFor(rest);
        for (float y = 320; y <= 400; y += 20)
            Hand().Move({270, y}, 1);
        return list->content->AnchoredPosition().y - before;
    };

    EXPECT_EQ(pushUp(1), 0);
    EXPECT_TRUE(IsShown("Tooltip"));
    Hand().Release({270, 400}, 1);
    Step(2);
    // Here the finger rests for just Hold's 0.2 s before it moves, so the drag goes to the list
    // and no tooltip is left.
    EXPECT_GT(pushUp(0), 100);
    EXPECT_FALSE(IsShown("Tooltip"));
}

class ToastTest : public ViewTest {
protected:
    // The service has to be bound before the views start, and the panel must be open for toasts to
    // appear.
    ToastTest()
    {
        Context().Bind<ToastNotificationService>();
        StartViews();
        OpenPanel();
    }

    void OpenPanel() { Open(UiViews::ToastNotificationsPanel, UiLayers::ToastNotifications); }
    void Send(const std::string& headline)
    {
        Hub().Publish(ToastNotificationMessages::ShowToastNotificationMessage{.ToastViewData = {.Headline = headline}});
    }
};

TEST_F(ToastTest, ShowsOneAtATimeAndCarriesOnAfterTheyWereCutOff)
{
    // Closed while the first one waits, and while it slides out.
    for (const double shownFor : {1.0, 3.1}) {
        Send("First");
        Send("Second");
        RunFor(shownFor);
        Ui().CloseUi(UiViews::ToastNotificationsPanel, UiLayers::ToastNotifications);
        // Time passes with the panel closed. The interrupted toast must not be used up meanwhile:
        // it comes again, ahead of the second, once the panel reopens.
        RunFor(5);

        OpenPanel();
        EXPECT_EQ(TextOf("Headline"), "First");
        RunFor(3.5);
        EXPECT_EQ(TextOf("Headline"), "Second");
        EXPECT_EQ(Find("Toasts").ChildCount(), 1);
        // Lets the second toast run out too, so the next round of the loop begins with nothing
        // queued.
        RunFor(3.5);
        EXPECT_FALSE(IsShown("Headline"));
    }
}

TEST_F(ToastTest, ATutorialThatBeginsCutsTheToastShort)
{
    Send("First");
    Send("Second");
    RunFor(1);
    Hub().Publish(TutorialMessages::TutorialStarting{});
    // Only 1.5 s have passed since the first toast came, while the test above still finds a toast
    // on its way after 3 s. The second can show now only if the first was cut short.
    RunFor(0.5);
    EXPECT_EQ(TextOf("Headline"), "Second");
}

TEST_F(ToastTest, AQuestToastCanBeTappedOnceAndStays)
{
    const auto& jumps = Record<CityQuickJumpMessages::ShowQuestTaskInJournal>();
    Hub().Publish(QuestlineMessages::QuestTaskCompletedMessage{});
    Settle();
    Tap("Toasts/Card");
    Tap("Toasts/Card");
    EXPECT_EQ(jumps.size(), 1u);
    EXPECT_EQ(TextOf("Headline"), "Good news!");
}

// One screen to test. Name ends up in both the test's name and the snapshots' names, so it must be
// unique and made of characters that GoogleTest accepts there.
struct Display {
    std::string Name;
    Vector2Int Size;
    Core::Locale Language;
};

class HintLookTest : public ViewTest, public ::testing::WithParamInterface<Display> {};

TEST_P(HintLookTest, EverythingFits)
{
    const Display& display = GetParam();
    // The screen size is set before the views start, the language after.
    UseScreen(display.Size.x, display.Size.y);
    Context().Bind<ToastNotificationService>();
    StartViews();
    UseLanguage(display.Language);
    Open(UiViews::ToastNotificationsPanel, UiLayers::ToastNotifications);
    Hub().Publish(QuestlineMessages::QuestTaskCompletedMessage{});
    // A quarter of the screen size keeps the spot comparable on each display: (135, 240) on the
    // 540 by 960 one.
    Open(UiViews::InfoTooltip, UiLayers::Tooltips,
         InfoTooltipUiData{
             {.InitialPosition = Screen::Size() * 0.25f}, "Town income", "Renovating raises it for good."});
    Open(UiViews::TextTooltip, UiLayers::Tooltips, TextTooltipUiData{{.InitialPosition = {40, 40}}, "Not yet!"});
    Snapshot("hints-" + display.Name);

    // Clears both tooltips so that the lookups below find the one opened by pressing the icon.
    Ui().CloseAllUiOnLayer(UiLayers::Tooltips);
    auto& icon = *Show(ResourceIcon().Pin(Anchor::Center)).GetComponent<ResourceIconWidget>();
    for (const std::string id : {ResourceConstants::Premium, ResourceConstants::Xp, "resource.card_test_01"}) {
        icon.Init(*Definition<ResourceDefinition>(id));
        // The icon is pinned to the centre, so half the screen size hits it on each display.
        Hand().Press(Screen::Size() / 2.0f);
        Settle();
        EXPECT_FALSE(TextOf("Tooltip/Description").empty());
        Snapshot("tooltip-" + id + "-" + display.Name);
        Hand().Release(Screen::Size() / 2.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Displays, HintLookTest,
                         ::testing::Values(Display{"phone", {540, 960}, Core::Locale::en_US},
                                           Display{"tall", {1080, 2400}, Core::Locale::de_DE},
                                           Display{"tablet", {768, 1024}, Core::Locale::de_DE}),
                         [](const auto& info) { return info.param.Name; });

} // namespace

} // namespace Testing
