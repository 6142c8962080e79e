/*
 * Plays through the manager popups: the collection, the upgrade and the automation of a building
 * slot. Tests grant resources to change what the player owns, tap their way through the popups and
 * compare texts, visible elements and recorded messages. Most start by hiring a manager, since
 * what the popups offer depends on owning one, on its cards and on its level.
 */
#include "engine/ui/Text.h"
#include "game/features/managers/IManagerDataProvider.h"
#include "game/features/managers/ManagerAutomatePopupUiData.h"
#include "game/features/managers/ManagerVO.h"
#include "game/features/managers/view/ManagerUpgradeButtonCardView.h"
#include "game/features/quests/QuestlinePanelMessages.h"
#include "game/ui/services/InterfaceMessages.h"
#include "schema/gamedesign.pb.h"
#include "tests/content/support/ViewTest.h"
#include "tests/game/support/SampleDesign.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Zavrinto;
using namespace Zavrinto::Game;

class ManagerViewsTest : public ViewTest {
protected:
    // Grants the manager's resource, waits for the unlock popup and claims it there, so the views
    // must be running. The name comes without a prefix: "test_01" leads to
    // "resource.manager_test_01" and "manager.test_01". The manager returned is still marked as
    // new.
    ManagerPtr Hire(const std::string& name)
    {
        Grant("resource.manager_" + name, 1);
        Settle();
        Tap("ManagerUnlockedPopup/Claim");
        return DPL::ManagerDataProvider().GetManager("manager." + name);
    }

    void OpenAutomation(int slot)
    {
        Open(UiViews::ManagerAutomatePopup, UiLayers::PortraitPopups,
             ManagerAutomatePopupUiData{.QuarterVO = Quarter, .BuildingSlotDefinition = Slot(slot)});
    }
};

TEST_F(ManagerViewsTest, TheListFollowsTheCollectionAndOpensOnlyOwnedManagers)
{
    StartViews();
    Open(UiViews::ManagerPopup, UiLayers::TabBarViews);
    // The design holds two managers and none is owned yet.
    EXPECT_EQ(TextOf("Count"), "Found: 0/2");

    const ManagerPtr manager = Hire("test_01");
    Grant("resource.card_test_01", 1);
    // The popup has been open since before the hiring, so the new count shows that it follows the
    // collection without being reopened.
    EXPECT_EQ(TextOf("Count"), "Found: 1/2");
    EXPECT_EQ(TextOf("ManagerCard_manager.test_01/CardProgress"), "1/2");
    EXPECT_TRUE(IsShown("ManagerCard_manager.test_01/New"));
    EXPECT_TRUE(IsShown("ManagerCard_manager.test_02/Locked"));

    Step();
    Tap("ManagerCard_manager.test_02");
    // A manager that is not owned keeps its card in the list, but tapping the card opens nothing.
    EXPECT_FALSE(IsShown("ManagerUpgradePopup"));
    Tap("ManagerCard_manager.test_01");
    EXPECT_TRUE(IsShown("ManagerUpgradePopup"));
    // Opening the upgrade popup is what clears the mark, both in the data and on the card in the
    // list behind it.
    EXPECT_FALSE(manager->IsNew);
    EXPECT_FALSE(IsShown("ManagerCard_manager.test_01/New"));
}

TEST_F(ManagerViewsTest, AnUpgradeIsBoughtOnlyWithEnoughCardsAndCoins)
{
    StartViews();
    const auto& shopRequests = Record<InterfaceMessages::OpenLootboxShopMessage>();
    const ManagerPtr manager = Hire("test_01");
    Open(UiViews::ManagerUpgradePopup, UiLayers::PortraitPopups, manager);
    EXPECT_EQ(TextOf("Buff/Next"), "x4");
    // The number owned is coloured red while it falls short of the two cards needed. With enough
    // cards the text is plain, as in "3/2" below.
    EXPECT_EQ(Shown<ManagerUpgradeButtonCardView>().cardAmountText->GetText(), "<color=#FF6161FF>0</color>/2");
    // With too few cards the button asks for the loot box shop and closes the popup instead of
    // buying.
    Tap("ManagerUpgradePopup/Upgrade");
    EXPECT_EQ(shopRequests.size(), 1u);
    EXPECT_FALSE(IsShown("ManagerUpgradePopup"));

    Open(UiViews::ManagerUpgradePopup, UiLayers::PortraitPopups, manager);
    // Granted while the popup is open, so the checks below also show that it refreshes its price
    // and its upgrade mark.
    Grant("resource.Special", 10);
    Grant("resource.card_test_01", 3);
    EXPECT_EQ(TextOf("Upgrade/Cards"), "3/2");
    EXPECT_TRUE(IsShown("Upgradable"));
    Tap("ManagerUpgradePopup/Upgrade");
    EXPECT_EQ(manager->Level, 2);
    EXPECT_FALSE(IsShown("ManagerUpgradePopup"));

    // Level 2 is the last one, so progress reads "MAX" and there is no button left to buy with.
    Open(UiViews::ManagerUpgradePopup, UiLayers::PortraitPopups, manager);
    EXPECT_EQ(TextOf("CardProgress"), "MAX");
    EXPECT_EQ(TextOf("CardProgress/Level"), "2");
    EXPECT_FALSE(IsShown("Upgradable"));
    EXPECT_FALSE(IsShown("ManagerUpgradePopup/Upgrade"));
    Snapshot("manager-max");
}

TEST_F(ManagerViewsTest, ALevelThatCostsNoCardsIsLoggedAndStillShown)
{
    // Merges in a definition of manager.test_02 whose second level costs a resource but no cards,
    // the case that the popup has to report.
    GameDesignResponse design = SampleDesign();
    design.MergeFrom(DesignFromText(R"(content { Any(ManagerDefinitionDTO) {
        definition_id: "manager.test_02" rarity: RARE buildingType: res_shop
        manager_levels { level: 1 }
        manager_levels { level: 2
            buff_definitions { definition_id: "buff.manager_02_2" buff_type: INCOME_AMOUNT value: 3 }
            costs { resources { definition_id: "resource.Special" amount: -5 } } } } })"));
    StartViews(design);
    const ManagerPtr manager = Hire("test_02");
    manager->IsNew = false;

    Open(UiViews::ManagerUpgradePopup, UiLayers::PortraitPopups, manager);
    EXPECT_TRUE(TakeError("Manager did not have cards in upgrade cost."));
    EXPECT_TRUE(IsShown("ManagerUpgradePopup/Upgrade"));
    // The button stays, just without its card count, so the error does not block the popup.
    EXPECT_FALSE(IsShown("Upgrade/Cards"));
}

TEST_F(ManagerViewsTest, AutomationLeadsToTheQuestsThenToTheUpgradeAndThenAsksForCash)
{
    StartViews();
    const auto& highlights = Record<QuestlinePanelMessages::HighlightQuestlinePanelMessage>();
    // The slot's manager is not owned yet, so the popup points to the quests rather than to a
    // level requirement.
    OpenAutomation(2);
    EXPECT_FALSE(IsShown("Requirements"));
    Snapshot("automate-quests");
    Tap("SolveQuests");
    EXPECT_EQ(highlights.size(), 1u);

    Hire("test_02");
    // Five cards are enough for the upgrade, but the manager is still at level 1 and the slot asks
    // for level 2.
    Grant("resource.card_test_02", 5);
    OpenAutomation(2);
    EXPECT_EQ(TextOf("Requirements/Level"), "Needs level 2");
    EXPECT_FALSE(IsShown("Automate"));
    Snapshot("automate-upgrade");
    Tap("UpgradeManager");
    Tap("ManagerUpgradePopup/Upgrade");
    // Buying the upgrade leaves the automation popup closed too, so it is opened again below to
    // see the next stage.
    EXPECT_FALSE(IsShown("ManagerAutomatePopup"));

    UseLanguage(Core::Locale::de_DE);
    OpenAutomation(2);
    Snapshot("automate-cash");
    Tap("Automate");
    // The requirements are met by now and only the money is lacking, so the tap changes nothing
    // and the popup stays.
    EXPECT_TRUE(IsShown("ManagerAutomatePopup")) << "500 Cash are needed";

    // Empty data has no quarter; the popup logs that and does not stay open.
    Open(UiViews::ManagerAutomatePopup, UiLayers::PortraitPopups, ManagerAutomatePopupUiData{});
    EXPECT_TRUE(TakeError("Tried to show a automate popup without a quarter"));
    EXPECT_FALSE(IsShown("ManagerAutomatePopup"));
}

} // namespace
} // namespace Testing
