/*
 * Checks that controls which are faded out, fading or just closed take no taps meant for something
 * else. FindHiddenControls gathers the click and pointer-down handlers drawn fainter than Unseen,
 * casts a ray at the middle of each and lists those that would get the tap. The first two tests
 * use it, beside an open info sheet and while the pointer to the player's home fades in. The last
 * one times a real tap against a closing popup. Where a tap could change something unnoticed,
 * Holdings is compared before and after.
 */
#include "engine/scene/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/ExecuteEvents.h"
#include "game/design/IGameDefinitionDataProvider.h"
#include "game/design/definitions/PropertyDefinition.h"
#include "game/design/definitions/ResourceDefinition.h"
#include "game/features/building/BuildingVO.h"
#include "game/features/chest/RewardUnboxingPresenterUiData.h"
#include "game/features/city/ICitiesDataProvider.h"
#include "game/features/idle/IdleMessages.h"
#include "game/features/quarter/QuarterVO.h"
#include "game/ui/registry/UiLayers.h"
#include "game/ui/registry/UiViews.h"
#include "game/world/camera/CityCameraMessages.h"
#include "tests/play/support/PlayTest.h"
#include "zavcore/message_hub/IMessageHubService.h"
#include "zavcore/ui/IUiService.h"

#include <fmt/format.h>
#include <set>

namespace Testing {
namespace {

using namespace Engine;
using namespace Zavrinto;
using namespace Zavrinto::Game;

/// Below this a control is not there for the player.
constexpr float Unseen = 0.05f;

// One value is filled by a pass for each handler type. Seen is shared between the passes, so a
// control that handles both clicks and pointer-downs is counted once.
struct HiddenControls {
    std::set<const SceneObject*> Seen;
    int Count = 0;
    /// Those that a tap on their middle would reach.
    std::vector<std::string> Tappable;
};

/// Walks every control on the screen as the event system sees it.
template <class Handler>
void FindHidden(HiddenControls& found)
{
    for (Handler* handler : SceneManager::Instance().FindObjectsOfType<Handler>()) {
        // Handler is an interface without the methods of a component, hence the cast. On a
        // reference it throws if the handler is not a component.
        auto& component = dynamic_cast<Component&>(*handler);
        SceneObject& control = component.Object();
        // The insert stands last on purpose: only a control that is active, has a RectTransform
        // and is faint enough enters Seen. Its result is false for one that an earlier pass has
        // already counted.
        if (!component.IsActiveAndEnabled() || !control.GetComponent<RectTransform>() ||
            ViewDriver::DrawnAlpha(control) >= Unseen || !found.Seen.insert(&control).second)
            continue;
        ++found.Count;
        // The ray may hit nothing, or something that lies in front. A faded control covered by
        // another is therefore counted but not listed as tappable.
        SceneObject* hit = EventSystem::Current().Raycast(TestInput::CenterOf(control));
        if (hit && ExecuteEvents::FindHandler<Handler>(hit) == &control)
            found.Tappable.push_back(control.Path());
    }
}

HiddenControls FindHiddenControls()
{
    HiddenControls found;
    FindHidden<IPointerClickHandler>(found);
    FindHidden<IPointerDownHandler>(found);
    return found;
}

class HiddenControlsTest : public PlayTest {
protected:
    QuarterPtr Quarter() { return Get<ICitiesDataProvider>().SelectedQuarter(); }

    /// What a tap may not change unseen.
    std::string Holdings()
    {
        // Cash and building levels go into one string, so a single comparison notices a purchase,
        // and a failure prints both states in full.
        std::string holdings = Quarter()->IdleResource.Amount.ToString();
        for (const auto& building : Quarter()->Buildings)
            holdings += fmt::format(" | {} level {}", building->BuildingDefinition->DefinitionId, building->Level);
        return holdings;
    }

    void OpenInfoSheet()
    {
        // A failed ASSERT leaves this helper but not the test that called it.
        Tap("Slot1/BtnInfo");
        RunFor(1);
        ASSERT_TRUE(IsShown("Sheet"));
    }
};

TEST_F(HiddenControlsTest, BesideAnOpenInfoSheetTheFadedPanelsTakeNoTaps)
{
    Start();
    Tap("Slot1/BuildPlate");
    Tap("InvestButton");
    WaitFor("Slot1/Collect");
    // Plenty of cash, so that a tap slipping through to an upgrade could show up as a purchase.
    // The amount is written straight into the quarter, so the message is needed to tell the
    // listeners about it.
    Quarter()->IdleResource.Amount = Modules::IdleNumber(1e6);
    Get<Core::IMessageHubService>().Publish(IdleMessages::ResourceUpdatedMessage{.Quarter = Quarter()});
    RunFor(0.5);

    OpenInfoSheet();
    const HiddenControls hidden = FindHiddenControls();
    // Without this, finding no faded control would also leave Tappable empty, and the next check
    // would prove nothing.
    EXPECT_GT(hidden.Count, 3) << "the slot panels are faded out";
    EXPECT_THAT(hidden.Tappable, testing::IsEmpty());

    // The tap that closes the sheet starts the panels' fade-in, and still must not reach the button beneath it.
    const std::string before = Holdings();
    Hand().Tap(WaitFor("Slot1/BtnUpgrade/Button"));
    RunFor(1);
    EXPECT_EQ(Holdings(), before);

    // Where a player taps to close it: between the sheet and the rows at the top.
    const Vector2 screen(Options.Size);
    // Shares of the screen: y takes 0.45, 0.50 and so on to 0.75, and x takes 0.05, 0.15 and so on
    // to 0.95. That makes 7 rows of 10 taps.
    for (float y = 0.45f; y < 0.78f; y += 0.05f) {
        for (float x = 0.05f; x < 1; x += 0.1f) {
            // The tap before may have closed the sheet, and each tap has to start with it open.
            if (!IsShown("Sheet"))
                OpenInfoSheet();
            Hand().Tap(screen * Vector2(x, y));
            RunFor(0.5);
            ASSERT_EQ(Holdings(), before) << "after a tap at " << x << ", " << y;
            ASSERT_TRUE(IsInQuarter());
        }
    }
}

TEST_F(HiddenControlsTest, TheWayHomeTakesTapsOnlyOnceItIsFullyShown)
{
    Options.Dev = true;
    Start();
    Cheat("complete-quarter", {{"quarterDefinition", "quarter.test_01"}});
    Cheat("resource", {{"definition-id", "resource.City"}, {"amount", "3300"}});
    Cheat("resource", {{"definition-id", "resource.property_player_home"}, {"amount", "1"}});
    Restart();
    ASSERT_TRUE(IsInCity());
    const auto* home = Get<IGameDefinitionDataProvider>().Get<PropertyDefinition>("property.player_home");
    const auto lookAtHome = [&] {
        Get<Core::IMessageHubService>().Publish(
            CityCameraMessages::CenterPropertyMessage{.PropertyDefinition = home, .Instant = true});
        RunFor(1);
    };
    lookAtHome();
    Tap("PropertyButtonOverlay property.player_home/BuyButton");
    Tap("PropertyBuyPopup/BuyButton");
    lookAtHome();

    // The map is pulled away from the home a little at a time, so the pointer fades in over several steps.
    SceneObject& button = WaitFor("GoToHomeButton");
    const CanvasGroup& group = *WaitFor("Pointer").GetComponent<CanvasGroup>();
    int fading = 0;
    int shown = 0;
    // Ends after two steps at full alpha. The limit of 40 makes a pointer that does not appear
    // fail the counts below instead of looping forever.
    for (int step = 0; step < 40 && shown < 2; ++step) {
        const Vector2 middle = TestInput::CenterOf(button);
        SceneObject* hit = EventSystem::Current().Raycast(middle);
        const bool takesTaps = hit && hit->IsChildOf(button);
        // Stricter than Unseen: a pointer at alpha 0.5 can already be seen, yet it must not take
        // taps either.
        if (group.Alpha() < 1)
            EXPECT_FALSE(takesTaps) << "at alpha " << group.Alpha();
        EXPECT_THAT(FindHiddenControls().Tappable, testing::IsEmpty());
        fading += group.Alpha() > 0 && group.Alpha() < 1;
        if (group.Alpha() == 1) {
            EXPECT_TRUE(takesTaps);
            ++shown;
        }
        // Starts 200 above the button, so that the drag takes hold of the map, and moves only 20
        // so that a step does not jump over the fade. The button's middle is read anew in each
        // round.
        Hand().Drag({middle.x, middle.y + 200}, {middle.x, middle.y + 220});
        RunFor(0.3);
    }
    // A pointer that went from 0 to 1 between two steps would leave the part in between untested.
    EXPECT_GT(fading, 0) << "the pointer was seen fading in";
    EXPECT_EQ(shown, 2);

    Tap("GoToHomeButton");
    WaitFor("Overview");
}

TEST_F(HiddenControlsTest, AQuickTapJustAfterAOneCardUnboxingClosesStaysWithIt)
{
    Start();
    const auto* coins = Get<IGameDefinitionDataProvider>().Get<ResourceDefinition>("resource.Special");
    Get<Core::IUiService>().OpenUi(
        UiViews::RewardUnboxingPopup, UiLayers::PortraitPopups,
        RewardUnboxingPresenterUiData{.ResourceChanges = {.Resources = {ResourceVO::Of(*coins, 5)}}});
    WaitFor("Lootbox/Hint");
    Tap("ClickArea");

    // Looked up before the popup is closed, so that the tap can follow at once when the popup is
    // gone.
    const Vector2 toTheCity = TestInput::CenterOf(WaitFor("NavigationButton"));
    Hand().Tap(WaitFor("RewardUnboxingPopup/ClickArea"));
    WaitUntil([this] { return !IsShown("RewardUnboxingPopup"); }, "the unboxing to close");
    Hand().Tap(toTheCity);
    // Leaves time for a switch to the city to show, had the tap started one.
    RunFor(2);
    EXPECT_TRUE(IsInQuarter());

    // A moment later the bar is the player's again.
    Tap("NavigationButton");
    WaitForCity();
}

} // namespace
} // namespace Testing
