/*
 * Plays single tutorials from their trigger to their end, and again from the points where a player
 * may leave them. Each fixture sets up a player with cheats and a restart, then offers the
 * tutorial's steps as small methods that a test strings together in the guide's order. Heed takes
 * part of the guide's words and, for some steps, a condition that the step must bring about.
 * Restarts between the steps show where the tutorial picks up again.
 */
#include "game/features/player/IPlayerProfileDataProvider.h"
#include "game/features/property/IPropertyDataProvider.h"
#include "game/features/tutorial/ITutorialDataProvider.h"
#include "game/shell/DPL.h"
#include "game/ui/registry/UiLayers.h"
#include "game/ui/registry/UiViews.h"
#include "tests/play/support/GrownTown.h"
#include "tests/play/support/GuidedJourney.h"
#include "zavcore/ui/IUiService.h"

namespace Testing {
namespace {

using namespace Zavrinto::Game;

// Common ground for the tutorials below: which ones are skipped, how one is finished, and how to
// check that other controls are shut meanwhile.
class TutorialsTest : public GuidedJourney {
protected:
    TutorialsTest()
    {
        Options.Dev = true;
        // Each has its own tests.
        Options.SkippedTutorials = {Key::FirstQuarterTutorial, Key::SecondQuarterTutorial};
    }

    /// The shop opens, as it does with the fourth level.
    void OpenTheShop()
    {
        Start();
        Cheat("resource", {{"definition-id", "resource.unlock_shop"}, {"amount", "1"}});
        // The tutorial is expected to begin in the restarted game, with the shop's unlock already
        // in the player's possession.
        Restart();
        WaitForStart(Key::RetentionLootboxTutorial);
    }

    /// Follows the guide to the tutorial's end, and no other tutorial begins after it.
    void FinishWith(Key key)
    {
        FollowToTheEnd(key);
        // A tutorial that started directly afterwards would be noticed here, even if the one named
        // by the key ended well.
        EXPECT_FALSE(Tutorials().IsTutorialRunning());
    }

    /// Taps that the tutorial does not ask for, the managers' tab among them, change nothing.
    void ExpectTheManagersShut()
    {
        TryToWanderOff("ManagersTab");
        EXPECT_FALSE(IsShown("ManagerCard_manager.test_01"));
    }
};

TEST_F(TutorialsTest, TheGuideLeadsAPlayerWhoseShopOpensToTheirFirstChest)
{
    OpenTheShop();
    ShotName = "tutorial-lootbox";
    WaitUntil([&] { return Shows("there's a present waiting"); }, "the guide's first words");
    ExpectTheManagersShut();
    EXPECT_TRUE(IsRunning(Key::RetentionLootboxTutorial));

    Heed("there's a present waiting");
    Heed("A new free chest arrives");
    FinishWith(Key::RetentionLootboxTutorial);

    Restart();
    EXPECT_FALSE(Tutorials().IsTutorialRunning()) << "the server keeps it finished";
    // The same tab that did nothing during the tutorial must open the list now that it is over.
    Tap("ManagersTab");
    WaitFor("ManagerCard_manager.test_01");
}

TEST_F(TutorialsTest, AShopTutorialLeftHalfwayResumesAndFinishes)
{
    OpenTheShop();
    Heed("there's a present waiting");
    // The second piece of advice is on the screen but not yet heeded when the game is left, so the
    // resumed tutorial starts over with its first words.
    WaitUntil([&] { return Shows("A new free chest arrives"); }, "the guide's advice");
    Restart();

    WaitForStart(Key::RetentionLootboxTutorial);
    Heed("there's a present waiting");
    Heed("A new free chest arrives");
    FinishWith(Key::RetentionLootboxTutorial);
}

TEST_F(TutorialsTest, ALevelUpThatOpensTheShopIsKeptAndTheGuideThenLeadsThere)
{
    Start();
    Cheat("increase-level");
    Cheat("increase-level");
    // Two cheats bring the player from level 1 to 3, and the experience is for the last step,
    // which is taken by hand. Only the level-up button may lead to level 4, since the reward that
    // opens the shop hangs on it.
    Cheat("resource", {{"definition-id", "resource.XP"}, {"amount", "250"}});
    Restart();
    // Level 3 does not open the shop yet, so the tutorial that starts further down is due to the
    // level-up alone.
    ASSERT_FALSE(Tutorials().IsTutorialRunning());

    Get<Zavrinto::Core::IUiService>().OpenUi(UiViews::PlayerLevelPopup, UiLayers::PortraitPopups);
    Tap("LevelUpButton");
    WaitForStart(Key::RetentionLootboxTutorial);
    EXPECT_EQ(Level(), 4);
    ShotName = "tutorial-lootbox-after-level-up";
    FinishWith(Key::RetentionLootboxTutorial);

    Restart();
    // The level was reached in the running game and must survive a new start.
    EXPECT_EQ(Level(), 4);
}

// The steps follow one another in a fixed order: introduction, level, closing the level's dialog,
// next quarter. A test may restart between them, then waits for the tutorial to start again and
// goes on.
class CityMapTutorialTest : public TutorialsTest {
protected:
    /// A player who has just finished the first quarter, with what it earned.
    void FinishTheFirstQuarter()
    {
        Start();
        Cheat("complete-quarter", {{"quarterDefinition", "quarter.test_01"}});
        Cheat("resource", {{"definition-id", "resource.XP"}, {"amount", "100"}});
        Restart();
        WaitForStart(Key::CityMapTutorial);
    }

    // Three sentences in a row that only need to be read. None of them changes the player's state,
    // so after a restart they come again from the first.
    void ReadTheIntroduction()
    {
        Heed("Just look at it");
        Heed("One day all of this");
        Heed("even while you are away");
    }

    void RiseALevel()
    {
        // Done only when the level really is 2, not when the words have gone.
        Heed("raise your Influence level", [&] { return Level() == 2; });
    }

    void CloseTheLevel()
    {
        // Waits for the dialog to appear first. Without this, the condition below would hold at
        // once and nothing would be closed.
        WaitFor("PlayerLevelPopup");
        FollowUntil([&] { return !IsShown("PlayerLevelPopup"); });
    }

    void BuildTheNextQuarter()
    {
        // Starting the quarter is the last step, so the tutorial's own end serves as the
        // condition.
        Heed("start your next quarter", [&] { return IsFinished(Key::CityMapTutorial); });
        EXPECT_FALSE(Tutorials().IsTutorialRunning());
    }

    void ExpectFinished()
    {
        // Lets the new quarter load before the restart, which then shows that both the end of the
        // tutorial and the level were kept.
        WaitForQuarter();
        Restart();
        EXPECT_FALSE(IsRunning(Key::CityMapTutorial));
        EXPECT_EQ(Level(), 2);
    }
};

TEST_F(CityMapTutorialTest, AFinishedFirstQuarterLeadsToTheNextLevelAndTheNextQuarter)
{
    FinishTheFirstQuarter();
    ShotName = "tutorial-citymap";
    ReadTheIntroduction();
    ExpectTheManagersShut();
    RiseALevel();
    CloseTheLevel();
    BuildTheNextQuarter();
    ExpectFinished();
}

TEST_F(CityMapTutorialTest, EachRestorePointResumesAndFinishes)
{
    FinishTheFirstQuarter();
    ShotName = "tutorial-citymap-resumed";
    Heed("Just look at it");
    // Left within the introduction, after one of its three sentences, which is why the whole of it
    // is read again below.
    Restart();
    WaitForStart(Key::CityMapTutorial);
    ReadTheIntroduction();
    RiseALevel();
    // Left after the level has risen but with its dialog still open. The tutorial resumes at that
    // dialog and does not ask for a second level.
    Restart();

    WaitForStart(Key::CityMapTutorial);
    CloseTheLevel();
    // Left once more after the dialog was closed, so that only the next quarter remains.
    Restart();

    WaitForStart(Key::CityMapTutorial);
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
        WaitForStart(Key::UpgradeFirstManagerTutorial);
    }

    // Starts at the guide's first words, so it serves a fresh tutorial as well as one that was
    // left before the promotion and has begun again.
    void Promote()
    {
        Heed("earned a promotion");
        // The promotion takes several taps, and the step ends when the guide's next sentence is on
        // the screen. That sentence is then heeded in its own right.
        Heed("then promote them", [&] { return Shows("it's yours for good"); });
        Heed("it's yours for good");
        FinishWith(Key::UpgradeFirstManagerTutorial);
    }
};

TEST_F(UpgradeFirstManagerTutorialTest, TheFirstPromotionIsShownThroughTheManagerList)
{
    EarnAPromotion();
    ShotName = "tutorial-manager";
    // Slot2 could otherwise be built on, so an invest button here would mean that the tutorial
    // lets stray taps through.
    TryToWanderOff("Slot2/BuildPlate");
    EXPECT_FALSE(IsShown("InvestButton")) << "a building the tutorial did not ask for";
    Promote();
    Restart();
    EXPECT_FALSE(Tutorials().IsTutorialRunning());
}

TEST_F(UpgradeFirstManagerTutorialTest, APromotionLeftHalfwayResumesAndFinishes)
{
    EarnAPromotion();
    ShotName = "tutorial-manager-resumed";
    Heed("earned a promotion");
    // Leaves after the first sentence only. Promote then hears that same sentence again, because
    // nothing beyond it had been reached.
    ComeBackToTheQuarter(*this);
    WaitForStart(Key::UpgradeFirstManagerTutorial);
    Promote();
}

class BusinessQuarterIntroductionTest : public TutorialsTest {
protected:
    /// Two quarters finished, at the level that opens business quarters, and into the first of them.
    void EnterTheBusinessQuarter()
    {
        Start();
        Cheat("complete-quarter", {{"quarterDefinition", "quarter.test_01"}});
        // The two level cheats bring the player from 1 to 3, and the city resource below is for
        // opening the quarters.
        Cheat("increase-level");
        Cheat("increase-level");
        Cheat("resource", {{"definition-id", "resource.City"}, {"amount", "100000"}});
        Restart();
        // The second quarter has to be opened before it can be completed by the cheat, and the
        // third comes only after that.
        OpenQuarter(*this, "quarter.test_02");
        Cheat("complete-quarter", {{"quarterDefinition", "quarter.test_02"}});
        Restart();
        // Nothing else may be running before the business quarter is entered, or the wait below
        // could be held up by another tutorial.
        ASSERT_FALSE(Tutorials().IsTutorialRunning());
        OpenQuarter(*this, "quarter.test_03");
        WaitForStart(Key::BusinessQuarterIntroduction);
    }
};

TEST_F(BusinessQuarterIntroductionTest, TheFirstBusinessQuarterIsIntroducedOnceAndAfterARestartToo)
{
    EnterTheBusinessQuarter();
    ShotName = "tutorial-business";
    // Going back must not dismiss the introduction: its first sentence is still there to be
    // heeded.
    PressBack();
    Heed("Offices, banks and big ideas");
    // Left after the first of two sentences. The introduction has no point saved between them, so
    // it begins again from the first.
    Restart();
    WaitForStart(Key::BusinessQuarterIntroduction);
    Heed("Offices, banks and big ideas");
    Heed("New buildings need new managers");
    FinishWith(Key::BusinessQuarterIntroduction);
    Restart();
    EXPECT_FALSE(Tutorials().IsTutorialRunning());
}

// Buying the beach divides this tutorial in two: what comes before it is asked for again after a
// restart, and what follows it is not.
class BeachPropertyTutorialTest : public TutorialsTest {
protected:
    /// In the city, past the first quarter's level, with the beach open and the Town Funds for it.
    void AffordTheBeach()
    {
        Start();
        Cheat("complete-quarter", {{"quarterDefinition", "quarter.test_01"}});
        // One level up from 1, so that the player stands at level 2, where the city map tutorial
        // would have left them.
        Cheat("increase-level");
        Cheat("resource", {{"definition-id", "resource.City"}, {"amount", "3300"}});
        Cheat("resource", {{"definition-id", "resource.property_beach"}, {"amount", "1"}});
        Restart();
        WaitForStart(Key::BeachPropertyTutorial);
    }

    // A property that the player does not own yields null. Static, so that it can be handed to
    // Heed by name as a condition.
    static bool HasTheBeach() { return DPL::PropertyDataProvider().GetProperty("property.beach") != nullptr; }

    void Buy() { Heed("A stretch of beach is for sale", HasTheBeach); }

    // Can be called only once the beach is owned, as the guide's words about the sea follow the
    // purchase.
    void ReadOn()
    {
        Heed("Smell that sea air");
        FinishWith(Key::BeachPropertyTutorial);
    }
};

TEST_F(BeachPropertyTutorialTest, TheBeachIsShownAndBought)
{
    AffordTheBeach();
    ShotName = "tutorial-beach";
    ExpectTheManagersShut();
    Buy();
    ReadOn();
    Restart();
    EXPECT_FALSE(Tutorials().IsTutorialRunning());
    // Asked after the restart, so the purchase itself was kept, and not just the end of the
    // tutorial.
    EXPECT_TRUE(HasTheBeach());
}

TEST_F(BeachPropertyTutorialTest, EachRestorePointResumesAndFinishes)
{
    AffordTheBeach();
    ShotName = "tutorial-beach-resumed";
    // Left before anything was heeded: the offer must be made again.
    Restart();
    WaitForStart(Key::BeachPropertyTutorial);
    Buy();
    // Left straight after the purchase. ReadOn goes on without buying again, which shows that the
    // tutorial resumes behind that step.
    Restart();
    WaitForStart(Key::BeachPropertyTutorial);
    ReadOn();
}

} // namespace
} // namespace Testing
