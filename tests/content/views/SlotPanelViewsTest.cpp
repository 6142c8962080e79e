#include "content/views/SlotPanels.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/design/definitions/BuildingDefinition.h"
#include "game/features/building/PlaceBuildingAction.h"
#include "game/features/building/view/BuildingConstructPresenter.h"
#include "game/features/city/CityVO.h"
#include "game/features/idle/IdleMessages.h"
#include "game/features/quarter/QuarterVO.h"
#include "game/ui/widgets/DefaultButton.h"
#include "tests/content/support/ViewTest.h"

namespace Testing {

using namespace Engine;
using namespace Zavrinto;
using namespace Zavrinto::Game;

namespace {

class SlotPanelViewsTest : public ViewTest {
protected:
    SlotPanelViewsTest()
    {
        StartViews();
        Show(Content::BuildPanel());
    }

    BuildingConstructPresenter& Panel() { return Shown<BuildingConstructPresenter>(); }
    void CashChanged(double amount)
    {
        SetIdleCurrency(amount);
        Hub().Publish(IdleMessages::ResourceUpdatedMessage{.Quarter = Quarter});
        Settle();
    }
};

TEST_F(SlotPanelViewsTest, AnEmptySlotUnlocksWithTheCashAndMakesWayForItsBuilding)
{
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
    EXPECT_TRUE(Quarter->GetBuildingForSlot(Slot(1)->BuildingSlot));
    Settle();
    EXPECT_FALSE(Panel().IsViewVisible()) << "an occupied slot has no construction panel";
}

TEST_F(SlotPanelViewsTest, APrestigedQuarterShowsItsPlotsWithThePrestigeMark)
{
    Quarter->PrestigeLevel = 1;
    Panel().Show(Quarter, Slot(2), nullptr);
    Settle();
    EXPECT_TRUE(Panel().prestigeIcon->IsActiveSelf());
    EXPECT_EQ(Panel().plateBackground->GetSprite(), Panel().platePrestigeSprite);
}

} // namespace

} // namespace Testing
