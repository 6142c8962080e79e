#include "engine/animation/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/controls/Slider.h"
#include "game/design/IGameDefinitionDataProvider.h"
#include "game/design/definitions/BuffDefinition.h"
#include "game/design/definitions/ManagerDefinition.h"
#include "game/design/definitions/QuarterDefinition.h"
#include "game/features/actions/ActionLocator.h"
#include "game/features/building/BuildingVO.h"
#include "game/features/building/PlaceBuildingAction.h"
#include "game/features/city/CityVO.h"
#include "game/features/city/ICitiesDataProvider.h"
#include "game/features/idle/IdleMessages.h"
#include "game/features/managers/IManagerService.h"
#include "game/features/managers/ManagerMessages.h"
#include "game/features/production/AutomateProductionAction.h"
#include "game/features/quarter/BuildQuarterAction.h"
#include "game/features/quarter/IQuarterService.h"
#include "game/features/quarter/QuarterStateMessages.h"
#include "game/features/quarter/QuarterVO.h"
#include "game/ui/registry/UiLayers.h"
#include "game/ui/registry/UiViews.h"
#include "game/ui/widgets/DefaultButton.h"
#include "tests/play/support/PlayTest.h"
#include "zavcore/message_hub/IMessageHubService.h"
#include "zavcore/ui/IUiService.h"

namespace Testing {

using namespace Engine;
using namespace Zavrinto;
using namespace Zavrinto::Game;

namespace {

class SlotPanelsTest : public PlayTest {
protected:
    QuarterPtr Quarter() { return Get<ICitiesDataProvider>().SelectedQuarter(); }
    const BuildingSlotDefinition* Slot(int number)
    {
        return Quarter()->PrestigeDefinition().BuildingSlotDefinitions.at(number - 1);
    }
    BuildingVO& Cafe() { return *Quarter()->Buildings.at(0); }
    const ManagerDefinition* CafeManager() { return Slot(1)->AutomationRequirementDefinition->ManagerDefinition; }
    Core::IMessageHubService& Hub() { return Get<Core::IMessageHubService>(); }
    float AlphaOf(std::string_view path) { return WaitFor(path).GetComponent<CanvasGroup>()->Alpha(); }

    void SetCash(double amount)
    {
        Quarter()->IdleResource.Amount = Modules::IdleNumber(amount);
        Hub().Publish(IdleMessages::ResourceUpdatedMessage{.Quarter = Quarter()});
    }

    void StartWithCafe()
    {
        Start();
        Tap("Slot1/BuildPlate");
        Tap("InvestButton");
    }

    void WaitForTheQuarterToBeHandedBack()
    {
        WaitUntil([&] { return IsShown("MaxUpgradeToggle"); }, "the end of the manager's appearance");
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
    EXPECT_TRUE(Quarter()->Buildings.empty());
    Screenshot("slots-new-business");
    Tap("InvestButton");
    EXPECT_FALSE(IsShown("Slot1/BuildPlate"));
    EXPECT_FALSE(IsShown("Slot1/Collect"));
    EXPECT_EQ(TextOf("Slot1/Levels"), "+0");

    WaitFor("Slot1/Collect");
    RunFor(0.5);
    Screenshot("slots-collect");
    const Modules::IdleNumber expected = Quarter()->IdleResource.Amount + Cafe().Production.ProductionPerCycle;
    const Vector2 button = ScreenPositionOf(WaitFor("Slot1/Collect"));
    Hand().Tap(button);
    Hand().Tap(button);
    EXPECT_EQ(Quarter()->IdleResource.Amount, expected) << "a double tap collects once";
}

TEST_F(SlotPanelsTest, TheMaxSwitchBuysUpToTheNextMilestone)
{
    StartWithCafe();
    SetCash(1e6);
    Tap("Slot1/BuildingUpgradePanel/Content/Content/BtnUpgrade/Button");
    EXPECT_EQ(TextOf("Slot1/Level"), "2");
    EXPECT_FALSE(IsShown("Slot1/MilestoneReachable"));

    Tap("MaxUpgradeToggle");
    EXPECT_EQ(TextOf("Slot1/Levels"), "+8");
    EXPECT_TRUE(IsShown("Slot1/MilestoneReachable"));
    Screenshot("slots-max");
    Tap("Slot1/BtnUpgrade/Button");
    EXPECT_EQ(Cafe().Level, 10);
    EXPECT_EQ(TextOf("Slot1/Factor"), "x2");
    EXPECT_EQ(TextOf("Slot1/Income"), Cafe().Production.ProductionPerCycle.ToString());
    Screenshot("slots-milestone");
}

TEST_F(SlotPanelsTest, MilestonesAreCelebratedOneAfterAnother)
{
    StartWithCafe();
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
    EXPECT_FALSE(IsShown("Slot1/Factor"));
}

} // namespace

} // namespace Testing
