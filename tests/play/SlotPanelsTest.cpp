/*
 * Plays the building panels of a quarter as a player would: tests tap controls by path, let game
 * time run, and compare labels, visibility and alpha with the quarter's own data. Most of them
 * begin by placing the café, so that Slot1 holds an upgradable building while Slot2 still offers
 * its build plate. Where a real cause would be long to reach, a test publishes the hub message
 * instead and watches how the panels answer. The manager's appearance and the info sheet both take
 * over the quarter for a while, so those tests wait for it to be handed back before they read
 * alphas or the back button's lock count.
 */
#include "engine/scene/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/design/definitions/ManagerDefinition.h"
#include "game/design/definitions/QuarterDefinition.h"
#include "game/design/definitions/ResourceDefinition.h"
#include "game/features/building/BuildingMessages.h"
#include "game/features/building/BuildingVO.h"
#include "game/features/city/CitiesModel.h"
#include "game/features/city/CityVO.h"
#include "game/features/city/ICitiesDataProvider.h"
#include "game/features/idle/IdleMessages.h"
#include "game/features/managers/IManagerDataProvider.h"
#include "game/features/managers/IManagerService.h"
#include "game/features/managers/ManagerMessages.h"
#include "game/features/quarter/QuarterMessages.h"
#include "game/features/quarter/QuarterVO.h"
#include "game/ui/overlays/ArrowPresenter.h"
#include "game/ui/registry/UiLayers.h"
#include "game/ui/registry/UiViews.h"
#include "game/ui/services/BackButtonModel.h"
#include "schema/gamedesign-enums.pb.h"
#include "tests/play/support/PlayTest.h"
#include "zavcore/message_hub/IMessageHubService.h"
#include "zavcore/ui/IUiService.h"
#include <fmt/format.h>

namespace Testing {

using namespace Engine;
using namespace Zavrinto;
using namespace Zavrinto::Game;

namespace {

// Helpers that look everything up through the running game. They need the game to be started
// first, and hold no state of their own.
class SlotPanelsTest : public PlayTest {
protected:
    // Asked for anew on each call, so a test that replaces the selected quarter sees the new
    // object here and not the one it began with.
    QuarterPtr Quarter() { return Get<ICitiesDataProvider>().SelectedQuarter(); }
    const BuildingSlotDefinition* Slot(int number)
    {
        // Slots are numbered from 1, as in the control paths, and the list from 0: Slot(1) reads
        // entry 0. A number of 0 is therefore out of range.
        return Quarter()->PrestigeDefinition().BuildingSlotDefinitions.at(number - 1);
    }
    // Needs a placed building. The list is empty until the invest button has been tapped, so call
    // this after StartWithCafe.
    BuildingVO& Cafe() { return *Quarter()->Buildings.at(0); }
    // Goes through the slot's definition and not through the building, so it names the manager who
    // automates the slot whether or not they are unlocked.
    const ManagerDefinition* CafeManager() { return Slot(1)->AutomationRequirementDefinition->ManagerDefinition; }
    // Turns a trait, such as UNLOCK or CARD, into the id of this manager's own resource, which is
    // what the resource cheat takes as its definition-id.
    std::string CafeManagerResource(ManagerResourceTraitType type)
    {
        return Get<IManagerDataProvider>().GetManagerResource(*CafeManager(), type)->DefinitionId;
    }
    Core::IMessageHubService& Hub() { return Get<Core::IMessageHubService>(); }
    // Reads the CanvasGroup on that very object, not on a parent or child, so the path must name
    // the object that carries it.
    float AlphaOf(std::string_view path) { return WaitFor(path).GetComponent<CanvasGroup>()->Alpha(); }

    void SetCash(double amount)
    {
        Quarter()->IdleResource.Amount = Modules::IdleNumber(amount);
        // Published after the amount is written, so that a listener which reads the quarter on
        // hearing it finds the new cash.
        Hub().Publish(IdleMessages::ResourceUpdatedMessage{.Quarter = Quarter()});
    }

    // Leaves the café at level 1 in Slot1. The plate only opens the offer; the building exists
    // once the invest button is tapped, so the order matters.
    void StartWithCafe()
    {
        Start();
        Tap("Slot1/BuildPlate");
        Tap("InvestButton");
    }

    void WaitForTheQuarterToBeHandedBack()
    {
        // The toggle is hidden while the info sheet or a manager's appearance holds the quarter,
        // so its return marks the end of either, whatever the text of this wait says.
        WaitUntil([&] { return IsShown("MaxUpgradeToggle"); }, "the end of the manager's appearance");
        // Gives the panels time to fade back in, as callers go on to expect an alpha of exactly 1.
        RunFor(1);
    }
};

TEST_F(SlotPanelsTest, TheFirstBuildingIsIntroducedThenPlacedAndCollected)
{
    Start();
    Screenshot("slots-empty");
    Tap("Slot2/BuildPlate");
    EXPECT_FALSE(IsShown("InvestButton")) << "too expensive";

    Tap("Slot1/BuildingBuildPanel/Content/BuildPlate");
    EXPECT_EQ(TextOf("BuildingName"), "Corner Café");
    // Looking at the offer must not place anything yet; only the invest button does.
    EXPECT_TRUE(Quarter()->Buildings.empty());
    Screenshot("slots-new-business");
    Tap("InvestButton");
    EXPECT_FALSE(IsShown("Slot1/BuildPlate"));
    // A new building has no finished cycle behind it, so there is nothing to collect until the
    // wait below has run.
    EXPECT_FALSE(IsShown("Slot1/Collect"));
    EXPECT_EQ(TextOf("Slot1/Levels"), "+0");

    WaitFor("Slot1/Collect");
    RunFor(0.5);
    Screenshot("slots-collect");
    // Worked out before the taps: what the quarter holds now plus one cycle. A second payout would
    // make the amount exceed it by another cycle.
    const Modules::IdleNumber expected = Quarter()->IdleResource.Amount + Cafe().Production.ProductionPerCycle;
    // The position is taken once, because the first tap may take the button away. Tapping the bare
    // point twice still sends the second tap to the same place.
    const Vector2 button = ScreenPositionOf(WaitFor("Slot1/Collect"));
    Hand().Tap(button);
    Hand().Tap(button);
    EXPECT_EQ(Quarter()->IdleResource.Amount, expected) << "a double tap collects once";
}

TEST_F(SlotPanelsTest, ZoomedInThePanelsGrowAndStayOnTheirSlots)
{
    StartWithCafe();
    // Measures the rectangle on the screen and not the layout size, so that the camera's zoom
    // shows in the result.
    const auto heightOf = [&](std::string_view path) {
        return WaitFor(path).GetComponent<RectTransform>()->ScreenRect().Height;
    };
    const float widest = heightOf("Slot1/BtnUpgrade/Button");
    Screenshot("slots-zoomed-out");

    Hand().Wheel(Vector2(Options.Size) / 2.0f, 10);
    RunFor(2);
    // A button 40 high before the zoom must now be more than 52 high.
    EXPECT_GT(heightOf("Slot1/BtnUpgrade/Button"), widest * 1.3f);
    EXPECT_GT(heightOf("Slot2/BuildPlate"), 0);
    Screenshot("slots-zoomed-in");
    // With cash at hand, the tap below can fail only if the enlarged button no longer takes taps
    // where it is drawn. One purchase brings the café from level 1 to 2.
    SetCash(1e6);
    Tap("Slot1/BtnUpgrade/Button");
    EXPECT_EQ(Cafe().Level, 2);
}

TEST_F(SlotPanelsTest, TheMaxSwitchBuysUpToTheNextMilestone)
{
    StartWithCafe();
    SetCash(1e6);
    // With the switch off a tap buys a single level, from 1 to 2, although the cash would pay for
    // more.
    Tap("Slot1/BuildingUpgradePanel/Content/Content/BtnUpgrade/Button");
    EXPECT_EQ(TextOf("Slot1/Level"), "2");
    EXPECT_FALSE(IsShown("Slot1/MilestoneReachable"));

    Tap("MaxUpgradeToggle");
    // The milestone is at level 10 and the café at 2, so the switch offers the 8 levels between
    // them, and one tap then buys them all.
    EXPECT_EQ(TextOf("Slot1/Levels"), "+8");
    EXPECT_TRUE(IsShown("Slot1/MilestoneReachable"));
    Screenshot("slots-max");
    Tap("Slot1/BtnUpgrade/Button");
    EXPECT_EQ(Cafe().Level, 10);
    EXPECT_EQ(TextOf("Slot1/Factor"), "x2");
    // The label is compared with the building's own production, so the test holds when the
    // balancing changes, as long as the milestone stays at 10 and doubles.
    EXPECT_EQ(TextOf("Slot1/Income"), Cafe().Production.ProductionPerCycle.ToString());
    Screenshot("slots-milestone");
}

TEST_F(SlotPanelsTest, MilestonesAreCelebratedOneAfterAnother)
{
    StartWithCafe();
    // Both messages go out with no time run between them, so the second arrives while the first is
    // still being celebrated. Entries 0 and 2 have different factors, x2 and x3, which tells the
    // two celebrations apart.
    for (const int index : {0, 2}) {
        Hub().Publish(IdleMessages::BuildingMilestoneReachedMessage{
            .Quarter = Quarter(),
            .BuildingSlotDefinition = Slot(1),
            .NewBuildingMilestoneDefinition = Cafe().BuildingDefinition->BuildingMilestones.at(index)});
    }
    EXPECT_EQ(TextOf("Slot1/Factor"), "x2");
    RunFor(2);
    EXPECT_EQ(TextOf("Slot1/Factor"), "x3");
    RunFor(2);
    // Each celebration has its two seconds, and after the second one the factor must be gone and
    // not start over.
    EXPECT_FALSE(IsShown("Slot1/Factor"));
}

TEST_F(SlotPanelsTest, AManagersUpgradeTakesTheQuarterAndGivesItBack)
{
    StartWithCafe();
    // The second must not take the blocker again, which would then never be lifted.
    for (const int level : {2, 3})
        Hub().Publish(ManagerMessages::ManagerUpgradedMessage{.Definition = CafeManager(), .NewLevel = level});
    WaitFor("Slot1/BuffValue");
    RunFor(1.5);
    // While the manager appears on Slot1, the other slot's panel is faded out entirely.
    EXPECT_EQ(AlphaOf("Slot2"), 0);
    Screenshot("slots-manager-upgrade");

    WaitForTheQuarterToBeHandedBack();
    EXPECT_EQ(AlphaOf("Slot2"), 1);
    Tap("Slot1/Collect");
    EXPECT_GT(Quarter()->IdleResource.Amount, Modules::IdleNumber::Zero);
    // Each lock taken must have been released; a count above 0 would mean that the back button
    // stays blocked after the appearance.
    EXPECT_EQ(Get<BackButtonModel>().BackButtonLockCount, 0);
}

TEST_F(SlotPanelsTest, AnUpgradeInTheManagerListLeadsToTheBuildingAndRevealsItsNewIncome)
{
    // Set before the game starts, as in the other tests and fixtures here that use Cheat.
    Options.Dev = true;
    StartWithCafe();
    Cheat("resource", {{"definition-id", CafeManagerResource(ManagerResourceTraitType::UNLOCK)}, {"amount", "1"}});
    Cheat("resource", {{"definition-id", CafeManagerResource(ManagerResourceTraitType::CARD)}, {"amount", "100"}});
    Cheat("resource", {{"definition-id", "resource.Special"}, {"amount", "10000"}});
    Restart();
    // Read after the restart, so that both incomes compared below come from the same session.
    const std::string before = TextOf("Slot1/Income");

    Tap("ManagersTab");
    Tap("ManagerCard_" + CafeManager()->DefinitionId);
    Tap("ManagerUpgradePopup/Upgrade");
    // The upgrade is bought, but the label keeps the old income until the camera has reached the
    // building. The new value is part of what the appearance reveals.
    EXPECT_EQ(TextOf("Slot1/Income"), before);
    WaitFor("Slot1/BuffValue");
    WaitForTheQuarterToBeHandedBack();
    EXPECT_NE(TextOf("Slot1/Income"), before);
    EXPECT_EQ(Get<BackButtonModel>().BackButtonLockCount, 0);
    Tap("Slot1/Collect");
}

TEST_F(SlotPanelsTest, ANewManagerAppearsOnceTheirDialogHasClosed)
{
    StartWithCafe();
    Get<IManagerService>().UnlockManager(CafeManager());
    RunFor(2);
    // The manager is unlocked already, yet two seconds later the appearance has not begun, since
    // their dialog is still open. Claiming closes it and sets the appearance off.
    EXPECT_FALSE(IsShown("Slot1/BuffValue"));

    Tap("ManagerUnlockedPopup/Claim");
    WaitFor("Slot1/BuffValue");
    WaitForTheQuarterToBeHandedBack();
    EXPECT_EQ(Get<BackButtonModel>().BackButtonLockCount, 0);
}

TEST_F(SlotPanelsTest, ThePanelsFollowAQuarterThatTheServerReplaced)
{
    StartWithCafe();
    // A separate object with the same id, as a server's correction would be. Panels that kept the
    // old pointer would go on spending the old quarter's cash.
    const auto corrected = std::make_shared<QuarterVO>(*Quarter());
    corrected->IdleResource.Amount = Modules::IdleNumber(1000);
    const CityPtr city = Get<ICitiesDataProvider>().SelectedCity();
    // Replaces the entry under the same id, where a plain insert would keep the old one. The model
    // refreshes its selection only after that, and the panels are told last, when both already
    // hold the new quarter.
    city->Quarters.insert_or_assign(corrected->DefinitionId(), corrected);
    Get<CitiesModel>().RefreshSelectedQuarter();
    Hub().Publish(QuarterMessages::QuarterUpdatedMessage{.QuarterVO = corrected});

    Tap("Slot1/BtnUpgrade/Button");
    EXPECT_EQ(Quarter(), corrected);
    // Less than the 1000 it was given, so the upgrade was paid from the new object.
    EXPECT_LT(corrected->IdleResource.Amount, Modules::IdleNumber(1000));
}

TEST_F(SlotPanelsTest, AQuarterSelectedAgainWhileItsPanelsFadeKeepsThem)
{
    StartWithCafe();
    const QuarterPtr quarter = Quarter();
    // A message without a quarter means that none is selected, and the panels begin to fade out.
    Hub().Publish(QuarterMessages::QuarterSelectedMessage{});
    // Short enough that the fade is still under way when the quarter is selected again. The end of
    // the old fade must then not remove panels that are wanted once more.
    RunFor(0.1);
    Hub().Publish(QuarterMessages::QuarterSelectedMessage{.QuarterVO = quarter});
    RunFor(1);
    EXPECT_TRUE(IsShown("Slot1/BtnUpgrade/Button") && IsShown("Slot2/BuildPlate"));
    EXPECT_EQ(AlphaOf("Slot1"), 1);

    // The same second without a new selection is enough for the panels to go, which shows that the
    // check above was not merely made too early.
    Hub().Publish(QuarterMessages::QuarterSelectedMessage{});
    RunFor(1);
    EXPECT_FALSE(IsShown("Slot1/BtnUpgrade/Button") || IsShown("Slot2/BuildPlate"));
}

TEST_F(SlotPanelsTest, TheInfoSheetFocusesItsBuildingUntilATapBesideIt)
{
    StartWithCafe();
    Tap("Slot1/BtnInfo");
    RunFor(1.5);
    EXPECT_EQ(TextOf("Sheet/Amount"), Cafe().Production.ProductionPerCycle.ToString());
    // The sheet shows the building's figures itself, so even the panel of its own slot is faded
    // out.
    EXPECT_EQ(AlphaOf("Slot1"), 0);
    EXPECT_FALSE(IsShown("MaxUpgradeToggle"));
    Screenshot("slots-info");

    // A point near the left edge, beside the sheet: on a screen of 1000 by 2000 it is (50, 1400).
    Hand().Tap(Vector2(Options.Size) * Vector2(0.05f, 0.7f));
    WaitForTheQuarterToBeHandedBack();
    EXPECT_FALSE(IsShown("Sheet"));
    EXPECT_EQ(AlphaOf("Slot1"), 1);
}

/// Hints look their controls up by exact path, as tutorials do.
TEST_F(SlotPanelsTest, QuestHintsFindTheControlsTheyPointAt)
{
    StartWithCafe();
    // The slot number is filled into each path. Slot 1 holds the café and so has an upgrade
    // button; slot 2 is still free and has a build plate.
    for (const std::string& path :
         {fmt::format(ArrowPresenter::BuildingUpgradePath, 1), fmt::format(ArrowPresenter::BuildingBuildPath, 2)})
        EXPECT_TRUE(SceneManager::Instance().Find(path) && IsShown(path)) << path;
}

TEST_F(SlotPanelsTest, ATabOpenedOverTheInfoSheetClosesItAndHandsTheQuarterBack)
{
    StartWithCafe();
    Tap("Slot1/BtnInfo");
    RunFor(1.5);
    Tap("ManagersTab");
    WaitFor("ManagerPopup");
    EXPECT_FALSE(IsShown("BuildingInfoPopup"));

    // One step back closes the manager list, and must lead to the quarter itself and not to the
    // sheet that was open before.
    PressBack();
    WaitForTheQuarterToBeHandedBack();
    EXPECT_FALSE(IsShown("ManagerPopup") || IsShown("BuildingInfoPopup"));
    EXPECT_EQ(AlphaOf("Slot1"), 1);
}

TEST_F(SlotPanelsTest, TheInfoSheetHandsTheQuarterBackHoweverItClosesUnlessAFocusTookOver)
{
    StartWithCafe();
    // As a tutorial that begins closes it.
    Tap("Slot1/BtnInfo");
    RunFor(1.5);
    // Closes the sheet from outside, without the sheet's own way out by a tap beside it. The
    // quarter must come back all the same.
    Get<Core::IUiService>().CloseAllUiOnLayer(UiLayers::TabBarViews);
    WaitForTheQuarterToBeHandedBack();
    EXPECT_FALSE(IsShown("BuildingInfoPopup"));

    // The manager's appearance closes it, and keeps the camera until it has ended.
    Tap("Slot1/BtnInfo");
    RunFor(1.5);
    Hub().Publish(ManagerMessages::ManagerUpgradedMessage{.Definition = CafeManager(), .NewLevel = 2});
    WaitFor("Slot1/BuffValue");
    EXPECT_FALSE(IsShown("BuildingInfoPopup"));
    // Still hidden: the quarter passes straight from the sheet to the manager's appearance and is
    // not handed back in between.
    EXPECT_FALSE(IsShown("MaxUpgradeToggle"));
    WaitForTheQuarterToBeHandedBack();
    EXPECT_EQ(AlphaOf("Slot2"), 1);
}

TEST_F(SlotPanelsTest, TheInfoSheetOfABuildingIsAskedForOnceUntilItCloses)
{
    StartWithCafe();
    int opened = 0;
    const Owner listener;
    auto& ui = Get<Core::IUiService>();
    ui.UiOpened.Add(&listener, [&](const Core::IUiDefinition& view, const Core::UiLayerDefinition&) {
        // Views are told apart by the address of their definition. The comparison adds 1 for the
        // info sheet and 0 for any other view.
        opened += &view == &UiViews::BuildingInfoPopup;
    });
    // Sends the request itself, because the slot's panel is faded out while the sheet is open and
    // could not be tapped a second time.
    const auto askForInfo = [&] {
        Hub().Publish(
            BuildingInteractionMessages::OpenBuildingInfoMessage{.QuarterVO = Quarter(), .Slot = Cafe().Slot});
        RunFor(0.5);
    };
    askForInfo();
    askForInfo();
    EXPECT_EQ(opened, 1);

    Hand().Tap(Vector2(Options.Size) * Vector2(0.05f, 0.7f));
    WaitForTheQuarterToBeHandedBack();
    // The sheet has closed, so the building may be asked about again. A guard that was never reset
    // would leave the count at 1.
    askForInfo();
    EXPECT_EQ(opened, 2);
}

TEST_F(SlotPanelsTest, ABuildingThatIsAutomatedFromItsInfoSheetCollectsByItself)
{
    Options.Dev = true;
    StartWithCafe();
    Cheat("resource", {{"definition-id", CafeManagerResource(ManagerResourceTraitType::UNLOCK)}, {"amount", "1"}});
    Restart();
    // Set after the restart, on the quarter that the restarted game has loaded.
    SetCash(1000);
    RunFor(1);
    Screenshot("slots-manager-ready");

    Tap("Slot1/BtnInfo");
    Tap("Sheet/AutomateButton");
    WaitFor("ManagerAutomatePopup/Automate");
    RunFor(1);
    // An impatient player's taps must not stop the camera, whose arrival the blocker waits for.
    const Vector2 automate = ScreenPositionOf(WaitFor("ManagerAutomatePopup/Automate"));
    // The point was taken once, so the later taps go to the same place even when the button is
    // gone.
    for (int taps = 0; taps < 10; ++taps)
        Hand().Tap(automate);
    WaitFor("Slot1/Automated");
    RunFor(1);
    Screenshot("slots-automated");
    WaitForTheQuarterToBeHandedBack();
    EXPECT_EQ(Get<BackButtonModel>().BackButtonLockCount, 0);

    // From here on nothing is tapped for five seconds, so a rise in cash can only come from the
    // automated production.
    const Modules::IdleNumber before = Quarter()->IdleResource.Amount;
    RunFor(5);
    EXPECT_GT(Quarter()->IdleResource.Amount, before);
    EXPECT_FALSE(IsShown("Slot1/Collect"));
    EXPECT_FALSE(IsShown("Slot1/BuildingAutomation/Button"));
    Tap("Slot1/BtnUpgrade/Button");
    EXPECT_EQ(Cafe().Level, 2);
}

} // namespace

} // namespace Testing
