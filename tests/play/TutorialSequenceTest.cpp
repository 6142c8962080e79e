/*
 * Plays the seams between tutorials: a start in the middle of a celebration, a game left between
 * two saved points, and a start that competes with the quarter's welcome. Cheats and restarts
 * bring the player to the moment in question, and the guide is then followed until the tutorial
 * counts as finished. The checks afterwards look at what the tutorial should have led to, such as
 * a level or a new quarter.
 */
#include "game/design/IGameDefinitionDataProvider.h"
#include "game/design/definitions/QuarterDefinition.h"
#include "game/features/actions/ActionLocator.h"
#include "game/features/building/PlaceBuildingAction.h"
#include "game/features/city/ICitiesDataProvider.h"
#include "game/features/managers/IManagerDataProvider.h"
#include "game/features/managers/ManagerVO.h"
#include "game/features/production/AutomateProductionAction.h"
#include "game/features/quarter/BuildQuarterAction.h"
#include "game/features/quarter/IQuarterDataProvider.h"
#include "game/features/quarter/QuarterCompletedPopupUiData.h"
#include "game/features/quarter/QuarterVO.h"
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

/// Where one tutorial hands over to the next, and where one begins while the game is busy with something else.
class TutorialSequenceTest : public GuidedJourney {
protected:
    // Options are set while the fixture is built, and so before a test starts the game.
    TutorialSequenceTest()
    {
        Options.Dev = true;
        // They have tests of their own.
        Options.SkippedTutorials = {Key::FirstQuarterTutorial, Key::SecondQuarterTutorial};
    }

    /// As the quest line's end would: the server hears of it, and the game goes through its dialogs.
    void CompleteTheQuarterInView()
    {
        const QuarterPtr quarter = DPL::CitiesDataProvider().SelectedQuarter();
        // In a helper this leaves only the helper, not the test that called it.
        ASSERT_TRUE(quarter);
        Cheat("complete-quarter", {{"quarterDefinition", quarter->DefinitionId()}});
        Get<Zavrinto::Core::IUiService>().OpenUi(UiViews::QuarterCompletedPopup, UiLayers::PortraitPopups,
                                                 QuarterCompletedPopupUiData{.QuarterVO = quarter});
        Tap("QuarterCompletedPopup/ClaimButton");
        // Taps through however many rewards there are and stops once the click area is gone. The
        // limit of 20 keeps a dialog that never closes from hanging the test.
        for (int tap = 0; tap < 20 && IsShown("RewardUnboxingPopup/ClickArea"); ++tap)
            Tap("RewardUnboxingPopup/ClickArea");
    }
};

TEST_F(TutorialSequenceTest, TheCityMapTutorialBeginsAsTheCityCelebratesTheFirstQuarterAndLeadsToTheNextLevel)
{
    Start();
    // No restart follows, so the tutorial has to begin out of the running celebration.
    CompleteTheQuarterInView();
    WaitForStart(Key::CityMapTutorial);
    FollowUntil([&] { return IsFinished(Key::CityMapTutorial); });
    EXPECT_EQ(Level(), 2);
    // A quarter that has not been started yields null, so this shows that the tutorial led to its
    // building.
    EXPECT_NE(DPL::QuarterDataProvider().GetQuarterByDefinitionId("quarter.test_02"), nullptr);
}

TEST_F(TutorialSequenceTest, ACityMapTutorialLeftBetweenItsLevelUpAndItsNextPointFinishes)
{
    Start();
    Cheat("complete-quarter", {{"quarterDefinition", "quarter.test_01"}});
    Restart();
    WaitForStart(Key::CityMapTutorial);
    // The level may rise only after the start is saved; otherwise the restart could find no saved
    // point to resume from.
    WaitUntil([&] { return RestorePoint() == Point::CityMapTutorialStart; }, "the start to be saved");
    RunFor(1);
    // The level rises, but the game is left before the tutorial saves that.
    Cheat("increase-level");
    // The saved point now lies behind the player's real level: it still says start, while the
    // level-up has already happened. The tutorial must get past that step without another one.
    Restart();
    WaitForStart(Key::CityMapTutorial);
    FollowUntil([&] { return IsFinished(Key::CityMapTutorial); });
    EXPECT_NE(DPL::QuarterDataProvider().GetQuarterByDefinitionId("quarter.test_02"), nullptr);
}

TEST_F(TutorialSequenceTest, AManagerTutorialLeftAfterThePromotionFinishesEvenWithoutMeansForTheNextOne)
{
    OpenTheSecondQuarter(*this);
    // Enough for the first promotion, and too little for the second.
    Cheat("resource", {{"definition-id", "resource.manager_test_01"}, {"amount", "1"}});
    Cheat("resource", {{"definition-id", "resource.card_test_01"}, {"amount", "2"}});
    // With the two cards above, this pays for the promotion to level 2 and leaves the player short
    // of the one to level 3.
    Cheat("resource", {{"definition-id", "resource.Special"}, {"amount", "20"}});
    ComeBackToTheQuarter(*this);
    WaitForStart(Key::UpgradeFirstManagerTutorial);

    // Stops following as soon as the level has risen, with the tutorial still unfinished, so that
    // leaving falls just behind the promotion.
    FollowUntil([&] { return DPL::ManagerDataProvider().GetManager("manager.test_01")->Level == 2; });
    RunFor(1);
    ComeBackToTheQuarter(*this);
    WaitForStart(Key::UpgradeFirstManagerTutorial);
    FollowUntil([&] { return IsFinished(Key::UpgradeFirstManagerTutorial); });
    // Still 2: the resumed tutorial finished without asking for a second promotion, which the
    // player could not pay for.
    EXPECT_EQ(DPL::ManagerDataProvider().GetManager("manager.test_01")->Level, 2);
}

TEST_F(TutorialSequenceTest, AManagerTutorialThatBeginsAsTheQuarterWelcomesThePlayerBackIsNotHiddenByIt)
{
    OpenTheSecondQuarter(*this);
    Cheat("resource", {{"definition-id", "resource.manager_test_01"}, {"amount", "1"}});
    ComeBackToTheQuarter(*this);
    {
        const QuarterPtr quarter = DPL::CitiesDataProvider().SelectedQuarter();
        // Far more than is needed, so that cash cannot be what keeps the automation from being
        // allowed.
        quarter->IdleResource.Amount = Zavrinto::Modules::IdleNumber(1e9);
        const auto* slot = quarter->PrestigeDefinition().BuildingSlotDefinitions.front();
        // Checked first, so that a condition that is not met fails here and not later as a
        // tutorial that does not start.
        ASSERT_TRUE(Get<ActionLocator>().AutomateProductionAction->CanExecute({quarter, slot}));
        Get<ActionLocator>().AutomateProductionAction->Execute({quarter, slot});
        Step(90);
    }
    // The manager is at work but no cards have been granted yet, so the tutorial has no reason to
    // begin. Had it begun here, the rest would not test the moment of return.
    ASSERT_FALSE(Tutorials().IsTutorialRunning());
    // The promotion becomes affordable while the player is away, and the quarter has earned meanwhile.
    Cheat("resource", {{"definition-id", "resource.card_test_01"}, {"amount", "2"}});
    Cheat("resource", {{"definition-id", "resource.Special"}, {"amount", "20"}});
    // Two hours pass while the game is closed, which gives the automated quarter earnings to
    // report on return.
    Restart(Engine::TimeSpan::FromHours(2));
    // The restarted game may open in the quarter or in the city. From the quarter the player first
    // goes out, so that in both cases the quarter is entered anew.
    if (IsInQuarter()) {
        Tap("NavigationButton");
        WaitForCity();
    }
    ASSERT_TRUE(EnterUnfinishedQuarter(*this));
    WaitForQuarter();
    WaitForStart(Key::UpgradeFirstManagerTutorial);
    // Time enough for a late welcome to show itself, were one still to come over the tutorial.
    RunFor(3);
    EXPECT_FALSE(IsShown("QuarterEnteredPopup"));
    FollowUntil([&] { return IsFinished(Key::UpgradeFirstManagerTutorial); });
}

} // namespace
} // namespace Testing
