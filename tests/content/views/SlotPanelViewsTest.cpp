/*
 * Drives the slot panels built by Content and checks what a player would read or tap on them. The
 * fixture starts the views once in its constructor. Its helpers then change the quarter, the
 * settings or the cash, publish the matching message and settle, so that the expectations read
 * refreshed widgets. Construction, upgrade, collection and zoom scaling are each tested through
 * the presenters' own buttons and texts. A stub quarter scene takes the place of the 3D view, so
 * positions are the origin and no building view exists.
 */
#include "content/views/SlotPanels.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Slider.h"
#include "game/design/BuildingSlotEnumExtensions.h"
#include "game/design/definitions/BuildingDefinition.h"
#include "game/features/building/BuildingVO.h"
#include "game/features/building/PlaceBuildingAction.h"
#include "game/features/building/UpgradeBuildingAction.h"
#include "game/features/building/view/BuildingCollectProductionPresenter.h"
#include "game/features/building/view/BuildingConstructPresenter.h"
#include "game/features/building/view/BuildingManagerPresenter.h"
#include "game/features/building/view/BuildingProductionPresenter.h"
#include "game/features/city/CityVO.h"
#include "game/features/idle/IdleMessages.h"
#include "game/features/quarter/QuarterVO.h"
#include "game/features/quarter/SelectedQuarterUiData.h"
#include "game/features/quarter/view/IQuarterViewDataProvider.h"
#include "game/features/settings/ISettingsService.h"
#include "game/ui/hud/SelectedQuarterPresenter.h"
#include "game/ui/widgets/DefaultButton.h"
#include "modules/camera/CameraController.h"
#include "tests/content/support/ViewTest.h"
#include "tests/modules/support/CameraRig.h"
#include <fmt/format.h>

namespace Testing {

using namespace Engine;
using namespace Zavrinto;
using namespace Zavrinto::Game;

namespace {

/// A quarter scene that draws nothing, or only its first slot, at the origin.
class StubQuarterViews final : public IQuarterViewDataProvider {
public:
    explicit StubQuarterViews(bool firstSlot = false) : _firstSlot(firstSlot) {}

    bool HasBuildingSlot(const QuarterVO&, BuildingSlotEnum slot) const override
    {
        // With the flag set, the slot numbered 0 is the one slot reported as present; without it
        // every slot is absent.
        return _firstSlot && slot == BuildingSlotEnumExtensions::FromInt(0);
    }
    Vector3 GetBuildingSlotPosition(const QuarterDefinition&, BuildingSlotEnum,
                                    CityGroupCell::Orientation) const override
    {
        return Vector3(0);
    }
    Vector3 GetQuarterCenterPosition(const QuarterDefinition&) const override { return Vector3(0); }
    bool HasQuarterViewData(const QuarterDefinition&) const override { return _firstSlot; }
    const CityGroupViewConfiguration* GetQuarterViewConfiguration(const QuarterDefinition&) const override
    {
        return nullptr;
    }
    BuildingView* GetBuildingView(const QuarterDefinition&, BuildingSlotEnum) const override { return nullptr; }

private:
    // Governs both HasQuarterViewData and HasBuildingSlot, so a quarter without view data never
    // claims to have a slot.
    bool _firstSlot;
};

class SlotPanelViewsTest : public ViewTest {
protected:
    SlotPanelViewsTest() { StartViews(); }

    BuildingConstructPresenter& Panel()
    {
        // The panel is opened on the first call and found again on later ones, so a test can write
        // Panel() in each line without stacking copies.
        if (!SceneManager::Instance().FindObjectOfType<BuildingConstructPresenter>())
            Show(Content::BuildPanel());
        return Shown<BuildingConstructPresenter>();
    }

    /// The panel of a café at level 1 in the first slot.
    BuildingProductionPresenter& CafePanel()
    {
        // The building's type is marked as introduced first, because the first of a type otherwise
        // brings up its own dialog over the panel under test.
        City->IntroducedBuildings.push_back(Slot(1)->BuildingDefinition->BuildingType);
        // Placing the building costs cash, so the quarter must be funded before the action runs.
        SetIdleCurrency(1e6);
        Actions().PlaceBuildingAction->Execute({Quarter, Slot(1)});
        Show(Content::ProductionPanel());
        auto& panel = Shown<BuildingProductionPresenter>();
        // The stub is a fixture member, so the pointer handed over here stays valid for the whole
        // test body.
        panel.Show(Quarter, Slot(1), &views);
        return panel;
    }
    const BuildingDefinition& Cafe() const { return *Slot(1)->BuildingDefinition; }
    // Adds up the upgrade costs with both ends included: CostOfLevels(2, 4) is the price of levels
    // 2, 3 and 4, which takes a level 1 building to level 4. If from is above to, the loop does
    // not run and the sum stays at its starting value.
    Modules::IdleNumber CostOfLevels(int from, int to) const
    {
        Modules::IdleNumber cost;
        for (int level = from; level <= to; ++level)
            cost += Cafe().GetUpgradeCostForLevel(level);
        return cost;
    }
    // The setting is switched through the service, and settling afterwards gives the open panel
    // its chance to redraw before a test reads it.
    void MaxUpgrades(bool active)
    {
        Get<ISettingsService>().ToggleMaxUpgrades(active);
        Settle();
    }

    StubQuarterViews views;
    void CashChanged(double amount) { CashChanged(Modules::IdleNumber(amount)); }
    // Writes the amount straight into the quarter, then announces it on the hub, as the panel is
    // expected to refresh on the message. The amount must be set before publishing, or listeners
    // would read the old one.
    void CashChanged(Modules::IdleNumber amount)
    {
        Quarter->IdleResource.Amount = amount;
        Hub().Publish(IdleMessages::ResourceUpdatedMessage{.Quarter = Quarter});
        Settle();
    }
};

TEST_F(SlotPanelViewsTest, AnEmptySlotUnlocksWithTheCashAndMakesWayForItsBuilding)
{
    // The slot is shown while the quarter is broke, so that the later cash message, not the
    // opening, has to unlock the button.
    SetIdleCurrency(0);
    Panel().Show(Quarter, Slot(1), nullptr);
    Settle();
    EXPECT_TRUE(Panel().IsViewVisible()) << "a slot that cannot be paid for yet still shows its building";
    EXPECT_FALSE(Panel().buyBuildingButton->Interactable());
    EXPECT_FALSE(Panel().prestigeIcon->IsActiveSelf());
    EXPECT_EQ(Panel().costText->GetText(), Slot(1)->BuildingDefinition->ConstructionCost.ToString());

    CashChanged(1e6);
    EXPECT_TRUE(Panel().buyBuildingButton->Interactable());

    // The first of a type is introduced by a dialog of its own, which the slot panels test plays through.
    City->IntroducedBuildings.push_back(Slot(1)->BuildingDefinition->BuildingType);
    Panel().buyBuildingButton->OnClick.Emit();
    // Checked before settling: the click itself places the building, while the panel's
    // disappearance is given time to happen.
    EXPECT_TRUE(Quarter->GetBuildingForSlot(Slot(1)->BuildingSlot));
    Settle();
    EXPECT_FALSE(Panel().IsViewVisible()) << "an occupied slot has no construction panel";
}

TEST_F(SlotPanelViewsTest, APrestigedQuarterShowsItsPlotsWithThePrestigeMark)
{
    // Set before the panel is shown, since no message follows that would tell an open panel about
    // the prestige.
    Quarter->PrestigeLevel = 1;
    Panel().Show(Quarter, Slot(2), nullptr);
    Settle();
    EXPECT_TRUE(Panel().prestigeIcon->IsActiveSelf());
    EXPECT_EQ(Panel().plateBackground->GetSprite(), Panel().platePrestigeSprite);
}

TEST_F(SlotPanelViewsTest, TheUpgradeOfferIsOneLevelOrAsManyAsThereIsCashForUpToTheMilestone)
{
    BuildingProductionPresenter& panel = CafePanel();
    const int milestone = Cafe().GetNextMilestone(1)->Level;
    // With a milestone at level 2 the case just short of it would cover no level at all, as
    // CostOfLevels(2, 1) adds nothing.
    ASSERT_GT(milestone, 2);
    // Joins the level count and the price, so one comparison catches a count that does not belong
    // to its price.
    const auto offer = [&] { return panel.upgradeLevelsText->GetText() + " " + panel.upgradeButtonText->GetText(); };

    CashChanged(0);
    // Without cash the count is +0, yet the price shown is still that of level 2, so the player
    // sees what to save for.
    EXPECT_EQ(offer(), "+0 " + CostOfLevels(2, 2).ToString());
    EXPECT_FALSE(panel.upgradeButton->Interactable());
    MaxUpgrades(true);
    EXPECT_EQ(offer(), "+0 " + CostOfLevels(2, 2).ToString()) << "nothing to offer falls back to one level";
    EXPECT_FALSE(panel.upgradeButton->Interactable());

    // Just short of the milestone.
    CashChanged(CostOfLevels(2, milestone - 1));
    EXPECT_EQ(offer(), fmt::format("+{} ", milestone - 2) + CostOfLevels(2, milestone - 1).ToString());
    EXPECT_TRUE(panel.upgradeButton->Interactable());
    EXPECT_FALSE(panel.milestoneReachableAnimation->Object().IsActiveSelf());

    // Far more than the milestone costs, so the offer is now limited by the milestone and not by
    // the cash. With a milestone at 10 it stops at +9, the step from level 1.
    CashChanged(1e12);
    EXPECT_EQ(offer(), fmt::format("+{} ", milestone - 1) + CostOfLevels(2, milestone).ToString());
    EXPECT_FLOAT_EQ(panel.buildingLevelPreviewProgressBar->NormalizedValue(), 1);
    EXPECT_TRUE(panel.milestoneReachableAnimation->Object().IsActiveSelf());

    // Tapping buys what was offered.
    panel.upgradeButton->OnClick.Emit();
    Settle();
    EXPECT_EQ(Quarter->GetBuildingForSlot(Slot(1)->BuildingSlot)->Level, milestone);
    EXPECT_EQ(panel.buildingLevelText->GetText(), std::to_string(milestone));

    // Back to single levels. The count is +1 and not +0 because the cash left after the purchase
    // still covers the next level.
    MaxUpgrades(false);
    EXPECT_EQ(panel.upgradeLevelsText->GetText(), "+1");
    EXPECT_FALSE(panel.milestoneReachableAnimation->Object().IsActiveSelf());
}

TEST_F(SlotPanelViewsTest, PastTheLastMilestoneTheBarMakesWayAndSingleLevelsAreOffered)
{
    BuildingProductionPresenter& panel = CafePanel();
    // The level is written directly, without a message of its own; the setting and cash changes
    // that follow are what prompt the panel to redraw.
    Quarter->GetBuildingForSlot(Slot(1)->BuildingSlot)->Level = Cafe().BuildingMilestones.back()->Level;
    MaxUpgrades(true);
    CashChanged(1e30);
    EXPECT_TRUE(panel.maxLevelReachedProgressBar->IsActiveSelf());
    EXPECT_FALSE(panel.buildingLevelMilestoneProgressBar->Object().IsActiveSelf());
    EXPECT_FALSE(panel.buildingLevelText->Object().IsActiveSelf());
    EXPECT_FALSE(panel.milestoneReachableAnimation->Object().IsActiveSelf());
    // Maximum upgrades are on and cash is plentiful, but with no milestone ahead there is nothing
    // to count up to, so the offer stays at one level.
    EXPECT_EQ(panel.upgradeLevelsText->GetText(), "+1");
}

TEST_F(SlotPanelViewsTest, ACollectTapTakesOneCycleOnceAndAnAutomatedBuildingHasNeitherButton)
{
    BuildingProductionPresenter& panel = CafePanel();
    BuildingVO& cafe = *Quarter->GetBuildingForSlot(Slot(1)->BuildingSlot);
    ASSERT_TRUE(Slot(1)->IsAutomatable());
    // Puts the last collection two full cycles back, so production is certainly ready, and a
    // pay-out of two cycles would show up below as a wrong amount.
    cafe.Production.LastCollectTime = Now() - cafe.Production.ProductionDuration - cafe.Production.ProductionDuration;
    // Emptying the cash lets the amount after the tap be compared directly with the production of
    // one cycle; the message also refreshes the panel.
    CashChanged(0);
    BuildingCollectProductionPresenter& collect = *panel.buildingCollectProductionPresenter;
    EXPECT_TRUE(collect.animator->GetBool("IsActive"));
    EXPECT_TRUE(panel.buildingManagerPresenter->IsViewVisible());

    const std::size_t sent = Gateway().Requests.size();
    // Both clicks arrive without a frame between them, so the second must be refused by state that
    // the first changed at once. One pay-out and one more request prove it.
    collect.collectButton->OnClick.Emit();
    collect.collectButton->OnClick.Emit();
    EXPECT_EQ(Quarter->IdleResource.Amount, cafe.Production.ProductionPerCycle);
    EXPECT_EQ(Gateway().Requests.size(), sent + 1);
    EXPECT_FALSE(collect.animator->GetBool("IsActive"));

    // Production is made ready again, so that an inactive collect button can be put down to the
    // automation and not to an unfinished cycle.
    cafe.Production.LastCollectTime = Now() - cafe.Production.ProductionDuration - cafe.Production.ProductionDuration;
    cafe.Production.Automated = true;
    Hub().Publish(IdleMessages::ProductionAutomatedMessage{.Quarter = Quarter, .BuildingSlotDefinition = Slot(1)});
    Settle();
    EXPECT_FALSE(collect.animator->GetBool("IsActive"));
    EXPECT_FALSE(panel.buildingManagerPresenter->IsViewVisible());
}

/// The panels are smallest at the widest view that a portrait screen of the usual shape allows; a squarer screen
/// reaches that size sooner.
TEST_F(SlotPanelViewsTest, SlotPanelsShrinkWithTheZoomDownToTheirSmallestAtTheWidestPortraitView)
{
    constexpr float WidestView = 80;
    Modules::CameraController& camera = BuildCameraRig(SceneObject::Create("World"));
    // Switched off so that the zoom stays at the orthographicSize that showAt writes by hand.
    camera.SetEnabled(false);
    // The widest view used by the expectations has to match what the camera's configuration says,
    // so it is set here instead of being taken from the rig.
    camera.cameraZoomConfig->FovMin = WidestView;
    // Hides the fixture's member of the same name. This one reports the first slot, without which
    // there would be no construction panel to measure.
    StubQuarterViews views(true);
    // Screen size and zoom are set before opening, so the presenter starts from the values of the
    // case. It returns the screen, whose own scaling limits the test reads.
    const auto showAt = [&](Vector2Int screenSize, float orthographicSize) -> SelectedQuarterPresenter& {
        Screen::SetSize(screenSize.x, screenSize.y);
        camera.gameCamera->orthographicSize = orthographicSize;
        Open(UiViews::SelectedQuarter, UiLayers::CityOverlays,
             SelectedQuarterUiData{.CameraController = &camera, .QuarterViewDataProvider = &views});
        return Shown<SelectedQuarterPresenter>();
    };
    const float threshold = showAt({540, 960}, WidestView).fovUiScalingThreshold;
    // The cases below need room between the threshold and 80 * 0.75 = 60; otherwise the midpoints
    // would not lie inside the scaling range.
    ASSERT_LT(threshold, WidestView * 0.75f);

    struct Case {
        Vector2Int screen;
        float orthographicSize;
        float towardsLargest;
    };
    // The last number is how far the panel has grown from its smallest (0) to its largest (1). At
    // 540x960 a size of 80 shows 80 * 540 / 960 = 45 units of half width. At 720x960 a size of 60
    // already shows the same 45, hence the factor 0.75, and 80 lies beyond it and must stay at the
    // smallest. Halfway between that limit and the threshold the scale must be halfway too.
    const Case cases[] = {
        {{540, 960}, WidestView, 0},
        {{540, 960}, (WidestView + threshold) / 2, 0.5f},
        {{720, 960}, WidestView, 0},
        {{720, 960}, WidestView * 0.75f, 0},
        {{720, 960}, (WidestView * 0.75f + threshold) / 2, 0.5f},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << test.screen.x << "x" << test.screen.y << " at " << test.orthographicSize);
        const SelectedQuarterPresenter& screen = showAt(test.screen, test.orthographicSize);
        const float expected = Lerp(screen.fovUiMinScalingFactor, screen.fovUiMaxScalingFactor, test.towardsLargest);
        EXPECT_NEAR(screen.buildingConstructPresenters.at(0)->container->LocalScale().x, expected, 1e-4f);
    }
    // The screen size is shared by the whole process, so it is put back for the tests that follow.
    Screen::SetSize(540, 960);
}

} // namespace

} // namespace Testing
