#include "game/design/IGameDefinitionDataProvider.h"
#include "game/design/definitions/QuarterDefinition.h"
#include "game/features/actions/ActionLocator.h"
#include "game/features/building/PlaceBuildingAction.h"
#include "game/features/city/ICitiesDataProvider.h"
#include "game/features/player/IPlayerProfileDataProvider.h"
#include "game/features/property/IPropertyDataProvider.h"
#include "game/features/quarter/BuildQuarterAction.h"
#include "game/features/quarter/QuarterVO.h"
#include "game/features/tutorial/ITutorialDataProvider.h"
#include "game/shell/DPL.h"
#include "game/ui/registry/UiLayers.h"
#include "game/ui/registry/UiViews.h"
#include "tests/play/support/GrownTown.h"
#include "tests/play/support/PlayTest.h"
#include "zavcore/ui/IUiService.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Zavrinto::Game;

class TutorialsTest : public PlayTest {
protected:
    TutorialsTest()
    {
        Options.Dev = true;
        Options.Tutorials = true;
        // Each has its own tests.
        Options.SkippedTutorials = {TutorialKeys::FirstQuarterTutorial, TutorialKeys::SecondQuarterTutorial};
    }

    ITutorialDataProvider& Tutorials() { return Get<ITutorialDataProvider>(); }
    bool IsRunning(TutorialKeys key) { return Tutorials().IsTutorialRunning(key); }
    void WaitForStart(TutorialKeys key)
    {
        WaitUntil([&] { return IsRunning(key); }, "the tutorial to start");
    }
    void WaitForFinish(TutorialKeys key)
    {
        WaitUntil([&] { return Tutorials().IsTutorialFinished(key); }, "the tutorial to finish");
        EXPECT_FALSE(Tutorials().IsTutorialRunning());
    }

    /// The shop opens, as it does with the fourth level.
    void OpenTheShop()
    {
        Start();
        Cheat("resource", {{"definition-id", "resource.unlock_shop"}, {"amount", "1"}});
        Restart();
        WaitForStart(TutorialKeys::RetentionLootboxTutorial);
    }

    /// Taps that the tutorial does not ask for change nothing, and leave it where it was.
    void TryToWanderOff()
    {
        PressBack();
        Hand().Tap(ScreenPositionOf(WaitFor("ManagersTab")));
        RunFor(1);
        EXPECT_FALSE(IsShown("ManagerCard_manager.test_01"));
    }
};

TEST_F(TutorialsTest, TheGuideLeadsAPlayerWhoseShopOpensToTheirFirstChest)
{
    OpenTheShop();
    WaitUntil([&] { return Shows("there's a present waiting"); }, "the guide's first words");
    RunFor(1);
    Screenshot("tutorial-lootbox-point");
    TryToWanderOff();
    EXPECT_TRUE(IsRunning(TutorialKeys::RetentionLootboxTutorial));

    Tap("ShopTab");
    WaitUntil([&] { return Shows("A new free chest arrives"); }, "the guide's advice");
    RunFor(1);
    Screenshot("tutorial-lootbox-explain");
    Tap("TapArea");
    WaitForFinish(TutorialKeys::RetentionLootboxTutorial);

    Restart();
    EXPECT_FALSE(Tutorials().IsTutorialRunning()) << "the server keeps it finished";
    Tap("ManagersTab");
    WaitFor("ManagerCard_manager.test_01");
}

TEST_F(TutorialsTest, AShopTutorialLeftHalfwayResumesAndFinishes)
{
    OpenTheShop();
    Tap("ShopTab");
    WaitUntil([&] { return Shows("A new free chest arrives"); }, "the guide's advice");
    Restart();

    WaitForStart(TutorialKeys::RetentionLootboxTutorial);
    Tap("ShopTab");
    Tap("TapArea");
    WaitForFinish(TutorialKeys::RetentionLootboxTutorial);
}

class CityMapTutorialTest : public TutorialsTest {
protected:
    /// A player who has just finished the first quarter, with what it earned.
    void FinishTheFirstQuarter()
    {
        Start();
        Cheat("complete-quarter", {{"quarterDefinition", "quarter.test_01"}});
        Cheat("resource", {{"definition-id", "resource.XP"}, {"amount", "100"}});
        Restart();
        WaitForStart(TutorialKeys::CityMapTutorial);
    }

    void ReadOn(std::string_view words, const std::string& shot = {})
    {
        WaitUntil([&] { return Shows(words); }, words);
        RunFor(1);
        if (!shot.empty())
            Screenshot(shot);
        Tap("TapArea");
    }

    void ReadTheIntroduction()
    {
        ReadOn("Just look at it", "tutorial-citymap-1");
        ReadOn("One day all of this", "tutorial-citymap-2");
        ReadOn("even while you are away", "tutorial-citymap-3");
    }

    void RiseALevel()
    {
        WaitUntil([&] { return Shows("raise your Influence level"); }, "the way to the next level");
        RunFor(1);
        Screenshot("tutorial-citymap-4");
        Tap("LevelButton");
        Tap("PlayerLevelPopup/LevelUpButton");
        WaitUntil([&] { return Get<IPlayerProfileDataProvider>().GetPlayerLevel() == 2; }, "the next level");
    }

    void CloseTheLevel()
    {
        RunFor(2);
        Screenshot("tutorial-citymap-5");
        Tap("PlayerLevelPopup/CloseButton");
    }

    void BuildTheNextQuarter()
    {
        WaitUntil([&] { return Shows("start your next quarter"); }, "the way to the next quarter");
        RunFor(1);
        Screenshot("tutorial-citymap-6");
        Tap("QuarterOverlay quarter.test_02/BuildButton");
        Tap("QuarterBuildPopup/BuildButton");
    }

    void ExpectFinished()
    {
        WaitForFinish(TutorialKeys::CityMapTutorial);
        WaitForQuarter();
        Restart();
        EXPECT_FALSE(IsRunning(TutorialKeys::CityMapTutorial));
        EXPECT_EQ(Get<IPlayerProfileDataProvider>().GetPlayerLevel(), 2);
    }
};

TEST_F(CityMapTutorialTest, AFinishedFirstQuarterLeadsToTheNextLevelAndTheNextQuarter)
{
    FinishTheFirstQuarter();
    ReadTheIntroduction();
    TryToWanderOff();
    RiseALevel();
    CloseTheLevel();
    BuildTheNextQuarter();
    ExpectFinished();
}

TEST_F(CityMapTutorialTest, EachRestorePointResumesAndFinishes)
{
    FinishTheFirstQuarter();
    ReadOn("Just look at it");
    Restart();
    WaitForStart(TutorialKeys::CityMapTutorial);
    ReadTheIntroduction();
    RiseALevel();
    Restart();

    WaitForStart(TutorialKeys::CityMapTutorial);
    CloseTheLevel();
    Restart();

    WaitForStart(TutorialKeys::CityMapTutorial);
    BuildTheNextQuarter();
    ExpectFinished();
}

class UpgradeFirstManagerTutorialTest : public TutorialsTest {
protected:
    /// In the second quarter with its first building, and with what the first promotion costs.
    void EarnAPromotion()
    {
        OpenTheSecondQuarter(*this);
        Cheat("resource", {{"definition-id", "resource.manager_test_01"}, {"amount", "1"}});
        Cheat("resource", {{"definition-id", "resource.card_test_01"}, {"amount", "100"}});
        Cheat("resource", {{"definition-id", "resource.Special"}, {"amount", "10000"}});
        ComeBackToTheQuarter(*this);
        WaitForStart(TutorialKeys::UpgradeFirstManagerTutorial);
    }

    void Promote()
    {
        WaitUntil([&] { return Shows("earned a promotion"); }, "the way to the managers");
        RunFor(1);
        Screenshot("tutorial-manager-1");
        Tap("ManagersTab");
        WaitUntil([&] { return Shows("then promote them"); }, "the way to the manager");
        RunFor(1);
        Screenshot("tutorial-manager-2");
        Tap("ManagerCard_manager.test_01");
        RunFor(1);
        Screenshot("tutorial-manager-3");
        Tap("ManagerUpgradePopup/Upgrade");
        WaitUntil([&] { return Shows("it's yours for good"); }, "the guide's praise");
        RunFor(1);
        Screenshot("tutorial-manager-4");
        Tap("TapArea");
        WaitForFinish(TutorialKeys::UpgradeFirstManagerTutorial);
    }
};

TEST_F(UpgradeFirstManagerTutorialTest, TheFirstPromotionIsShownThroughTheManagerList)
{
    EarnAPromotion();
    PressBack();
    Hand().Tap(ScreenPositionOf(WaitFor("Slot2/BuildPlate")));
    RunFor(1);
    EXPECT_FALSE(IsShown("InvestButton")) << "a building the tutorial did not ask for";
    Promote();
    Restart();
    EXPECT_FALSE(Tutorials().IsTutorialRunning());
}

TEST_F(UpgradeFirstManagerTutorialTest, APromotionLeftHalfwayResumesAndFinishes)
{
    EarnAPromotion();
    Tap("ManagersTab");
    ComeBackToTheQuarter(*this);
    WaitForStart(TutorialKeys::UpgradeFirstManagerTutorial);
    Promote();
}

class BusinessQuarterIntroductionTest : public TutorialsTest {
protected:
    void BuildQuarter(const char* id)
    {
        Get<ActionLocator>().BuildQuarterAction->Execute(
            {DPL::GameDefinitionDataProvider().Get<QuarterDefinition>(id), DPL::CitiesDataProvider().SelectedCity()});
        WaitForQuarter();
    }

    /// Two quarters finished, at the level that opens business quarters, and into the first of them.
    void EnterTheBusinessQuarter()
    {
        Start();
        Cheat("complete-quarter", {{"quarterDefinition", "quarter.test_01"}});
        Cheat("increase-level");
        Cheat("increase-level");
        Cheat("resource", {{"definition-id", "resource.City"}, {"amount", "100000"}});
        Restart();
        BuildQuarter("quarter.test_02");
        Cheat("complete-quarter", {{"quarterDefinition", "quarter.test_02"}});
        Restart();
        ASSERT_FALSE(Tutorials().IsTutorialRunning());
        BuildQuarter("quarter.test_03");
        WaitForStart(TutorialKeys::BusinessQuarterIntroduction);
    }

    void ReadOn(std::string_view words, const std::string& shot)
    {
        WaitUntil([&] { return Shows(words); }, words);
        RunFor(1);
        Screenshot(shot);
        Tap("TapArea");
    }
};

TEST_F(BusinessQuarterIntroductionTest, TheFirstBusinessQuarterIsIntroducedOnceAndAfterARestartToo)
{
    EnterTheBusinessQuarter();
    PressBack();
    ReadOn("Offices, banks and big ideas", "tutorial-business-1");
    Restart();
    WaitForStart(TutorialKeys::BusinessQuarterIntroduction);
    ReadOn("Offices, banks and big ideas", "tutorial-business-1");
    ReadOn("New buildings need new managers", "tutorial-business-2");
    WaitForFinish(TutorialKeys::BusinessQuarterIntroduction);
    Restart();
    EXPECT_FALSE(Tutorials().IsTutorialRunning());
}

class BeachPropertyTutorialTest : public TutorialsTest {
protected:
    /// In the city, past the first quarter's level, with the beach open and the Town Funds for it.
    void AffordTheBeach()
    {
        Start();
        Cheat("complete-quarter", {{"quarterDefinition", "quarter.test_01"}});
        Cheat("increase-level");
        Cheat("resource", {{"definition-id", "resource.City"}, {"amount", "3300"}});
        Cheat("resource", {{"definition-id", "resource.property_beach"}, {"amount", "1"}});
        Restart();
        WaitForStart(TutorialKeys::BeachPropertyTutorial);
    }

    void Buy()
    {
        WaitUntil([&] { return Shows("A stretch of beach is for sale"); }, "the way to the beach");
        RunFor(1);
        Screenshot("tutorial-beach-1");
        Tap("PropertyButtonOverlay property.beach/BuyButton");
        RunFor(1);
        Screenshot("tutorial-beach-2");
        Tap("PropertyBuyPopup/BuyButton");
    }

    void ReadOn()
    {
        WaitUntil([&] { return Shows("Smell that sea air"); }, "the guide's welcome");
        RunFor(1);
        Screenshot("tutorial-beach-3");
        Tap("TapArea");
        WaitForFinish(TutorialKeys::BeachPropertyTutorial);
    }
};

TEST_F(BeachPropertyTutorialTest, TheBeachIsShownAndBought)
{
    AffordTheBeach();
    TryToWanderOff();
    Buy();
    ReadOn();
    Restart();
    EXPECT_FALSE(Tutorials().IsTutorialRunning());
    EXPECT_NE(DPL::PropertyDataProvider().GetProperty("property.beach"), nullptr);
}

TEST_F(BeachPropertyTutorialTest, EachRestorePointResumesAndFinishes)
{
    AffordTheBeach();
    Restart();
    WaitForStart(TutorialKeys::BeachPropertyTutorial);
    Buy();
    Restart();
    WaitForStart(TutorialKeys::BeachPropertyTutorial);
    ReadOn();
}

TEST_F(TutorialsTest, ALevelUpThatOpensTheShopIsKeptAndTheGuideThenLeadsThere)
{
    Start();
    Cheat("increase-level");
    Cheat("increase-level");
    Cheat("resource", {{"definition-id", "resource.XP"}, {"amount", "250"}});
    Restart();
    ASSERT_FALSE(Tutorials().IsTutorialRunning());

    Get<Zavrinto::Core::IUiService>().OpenUi(UiViews::PlayerLevelPopup, UiLayers::PortraitPopups);
    Tap("LevelUpButton");
    WaitForStart(TutorialKeys::RetentionLootboxTutorial);
    EXPECT_EQ(Get<IPlayerProfileDataProvider>().GetPlayerLevel(), 4);
    RunFor(2);
    Screenshot("tutorial-lootbox-after-level-up");
    Tap("ShopTab");
    Tap("TapArea");
    WaitForFinish(TutorialKeys::RetentionLootboxTutorial);

    Restart();
    EXPECT_EQ(Get<IPlayerProfileDataProvider>().GetPlayerLevel(), 4);
}

} // namespace
} // namespace Testing
