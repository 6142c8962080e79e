/*
 * Plays the tutorial that leads from two completed quarters to the next player level and the first
 * business quarter. Cheats bring the server to the wanted state and a restart lets the game load
 * it; then the guide is followed until the tutorial is finished, and a shared check confirms the
 * result and that it survives another restart. The variations leave the tutorial at its restore
 * points, raise the level early, delay the reward, begin amid the celebration or add random taps.
 */
#include "game/design/definitions/QuarterComponents.h"
#include "game/design/definitions/QuarterDefinition.h"
#include "game/features/city/ICitiesDataProvider.h"
#include "game/features/quarter/IQuarterDataProvider.h"
#include "game/features/quarter/IQuarterService.h"
#include "game/features/quarter/QuarterCompletedPopupUiData.h"
#include "game/features/quarter/QuarterVO.h"
#include "game/features/resources/ResourceChangesVO.h"
#include "game/features/tutorial/ITutorialDataProvider.h"
#include "game/shell/DPL.h"
#include "game/ui/registry/UiLayers.h"
#include "game/ui/registry/UiViews.h"
#include "tests/play/support/GrownTown.h"
#include "tests/play/support/GuidedJourney.h"
#include "zavcore/ui/IUiService.h"

#include <fmt/format.h>

namespace Testing {
namespace {

using namespace Zavrinto::Game;

class BusinessQuarterUnlockTutorialTest : public GuidedJourney {
protected:
    static constexpr Key Tutorial = Key::BusinessQuarterUnlock;

    // The options are set in the constructor, so they are in place before a test body calls Start.
    BusinessQuarterUnlockTutorialTest()
    {
        Options.Dev = true;
        // They have tests of their own.
        Options.SkippedTutorials = {Key::FirstQuarterTutorial, Key::SecondQuarterTutorial};
    }

    /// Two quarters finished at the second level, with what they gave. The tutorial has begun.
    void FinishTheSecondQuarter()
    {
        Start();
        Cheat("complete-quarter", {{"quarterDefinition", "quarter.test_01"}});
        Cheat("increase-level");
        // The restart makes the game load the completed quarter and the second level before the
        // next quarter is opened.
        Restart();
        OpenQuarter(*this, "quarter.test_02");
        Cheat("complete-quarter", {{"quarterDefinition", "quarter.test_02"}});
        Restart();
        WaitForStart(Tutorial);
    }

    /// The business quarter is started, the game goes into it, and the tutorial is over for good.
    void ExpectFinished()
    {
        WaitUntil([&] { return IsFinished(Tutorial); }, "the tutorial to finish");
        WaitForQuarter();
        EXPECT_NE(DPL::QuarterDataProvider().GetQuarterByDefinitionId("quarter.test_03"), nullptr);
        // The set-up leaves the player at level 2, so 3 means that exactly one level was gained,
        // by the tutorial or, in the stray level-up test, by the cheat.
        EXPECT_EQ(Level(), 3);
        Restart();
        EXPECT_TRUE(IsFinished(Tutorial)) << "the server keeps it finished";
    }
};

TEST_F(BusinessQuarterUnlockTutorialTest, TheGuideLeadsToTheNextLevelAndTheFirstBusinessQuarter)
{
    FinishTheSecondQuarter();
    ShotName = "tutorial-business-unlock";
    Heed("companies want to move in", [&] { return IsFinished(Tutorial); });
    ExpectFinished();
}

TEST_F(BusinessQuarterUnlockTutorialTest, EachRestorePointResumesAndFinishes)
{
    FinishTheSecondQuarter();
    Restart();
    WaitForStart(Tutorial);
    // The points are visited in the order the tutorial reaches them, since each round goes on from
    // where the last one resumed.
    for (const Point point : {Point::BusinessQuarterUnlockLeveledUp, Point::BusinessQuarterUnlockBuildNextQuarter}) {
        ShotName = fmt::format("tutorial-business-unlock-resumed-until-{}", int(point));
        FollowUntil([&] { return RestorePoint() == point; });
        // The extra second lets the point be saved before the game is restarted; the check after
        // the restart relies on that.
        RunFor(1);
        Restart();
        WaitForStart(Tutorial);
        EXPECT_EQ(RestorePoint(), point);
    }
    FollowUntil([&] { return IsFinished(Tutorial); });
    ExpectFinished();
}

TEST_F(BusinessQuarterUnlockTutorialTest, AStrayLevelUpBeforeItsPointWasSavedDoesNotStrandThePlayer)
{
    // The level is already risen, but the tutorial was left before it saved that.
    FinishTheSecondQuarter();
    // The start has to be saved before the level rises. After the restart the tutorial is then
    // still at its first point while the player is already at level 3, and the final check expects
    // that no further level is added.
    WaitUntil([&] { return RestorePoint() == Point::BusinessQuarterUnlockStart; }, "the start to be saved");
    RunFor(1);
    Cheat("increase-level");
    Restart();
    WaitForStart(Tutorial);
    ASSERT_EQ(Level(), 3);
    FollowUntil([&] { return IsFinished(Tutorial); });
    ExpectFinished();
}

TEST_F(BusinessQuarterUnlockTutorialTest, TheLevelUpWaitsForWhatTheCityHandsOutAfterShowingTheCompletedQuarter)
{
    // The city shows a completed quarter off before it credits the quarter's experience and funds, and the tutorial
    // may begin in the meantime. Here the game starts without them, while the server has them.
    Start();
    Cheat("complete-quarter", {{"quarterDefinition", "quarter.test_01"}});
    Cheat("increase-level");
    Restart();
    OpenQuarter(*this, "quarter.test_02");
    Cheat("complete-quarter", {{"quarterDefinition", "quarter.test_02"}});
    const QuarterPtr second = DPL::QuarterDataProvider().GetQuarterByDefinitionId("quarter.test_02");
    // The amounts are read from the quarter's own definition, so the test follows the design data
    // when the reward changes.
    const ResourceChangesVO reward =
        second->PrestigeDefinition().GetComponent<ConstructionDefinition>()->Finish.ResourceChanges;
    // The sign selects the direction: for an amount of 50, -1 sends "-50" and takes it away, 1
    // sends "50" and gives it back.
    const auto withhold = [&](int sign) {
        for (const ResourceVO& resource : reward.Resources)
            Cheat("resource",
                  {{"definition-id", resource.DefinitionId}, {"amount", std::to_string(sign * resource.Amount)}});
    };
    // The order matters: taken away before the restart, the reward is absent when the game loads;
    // given back after it, the reward is known to the server while the game still lacks it.
    withhold(-1);
    Restart();
    WaitForStart(Tutorial);
    withhold(1);

    Heed("companies want to move in");
    // Three seconds without the prompt show that the tutorial is waiting for the level to become
    // affordable.
    RunFor(3);
    EXPECT_FALSE(Shows("Tap here to level up"));
    // This credits the reward in the game, which is what the tutorial waits for. The quarter is
    // looked up again because the one fetched above dates from before the restart.
    Get<IQuarterService>().GrantQuarterCompletionReward(
        DPL::QuarterDataProvider().GetQuarterByDefinitionId("quarter.test_02"));
    Heed("Tap here to level up", [&] { return IsFinished(Tutorial); });
    ExpectFinished();
}

TEST_F(BusinessQuarterUnlockTutorialTest, ItBeginsAsTheCityCelebratesTheSecondQuarterAndStillLeadsToTheNextLevel)
{
    Start();
    Cheat("complete-quarter", {{"quarterDefinition", "quarter.test_01"}});
    Cheat("increase-level");
    Restart();
    OpenQuarter(*this, "quarter.test_02");
    // The server hears of the completion as the quest line's end would tell it; the game goes through its dialogs.
    Cheat("complete-quarter", {{"quarterDefinition", "quarter.test_02"}});
    // There was no restart after the cheat, so the game has not loaded the completion; the dialog
    // is opened by hand to set off the celebration.
    Get<Zavrinto::Core::IUiService>().OpenUi(
        UiViews::QuarterCompletedPopup, UiLayers::PortraitPopups,
        QuarterCompletedPopupUiData{.QuarterVO = DPL::CitiesDataProvider().SelectedQuarter()});
    Tap("QuarterCompletedPopup/ClaimButton");
    // The number of rewards is left open: tapping stops when the click area is gone, and the limit
    // of 20 keeps a stuck dialog from looping forever.
    for (int tap = 0; tap < 20 && IsShown("RewardUnboxingPopup/ClickArea"); ++tap)
        Tap("RewardUnboxingPopup/ClickArea");
    WaitForStart(Tutorial);
    EXPECT_TRUE(IsInCity());
    ShotName = "tutorial-business-unlock-celebrated";
    FollowUntil([&] { return IsFinished(Tutorial); });
    ExpectFinished();
}

TEST_F(BusinessQuarterUnlockTutorialTest, TheNewQuarterIsIntroducedAsSoonAsThePlayerIsIn)
{
    FinishTheSecondQuarter();
    FollowUntil([&] { return IsFinished(Tutorial); });
    // The introduction must be seen running first. Otherwise the next wait, for no tutorial to be
    // running, could be met in the gap between the two.
    WaitUntil([&] { return IsRunning(Key::BusinessQuarterIntroduction); }, "the introduction to start");
    FollowUntil([&] { return !Tutorials().IsTutorialRunning(); });
    EXPECT_TRUE(IsFinished(Key::BusinessQuarterIntroduction));
    EXPECT_EQ(DPL::CitiesDataProvider().SelectedQuarter()->DefinitionId(), "quarter.test_03");
    // Opening the managers shows that the player can use the interface freely again.
    Tap("ManagersTab");
    WaitFor("ManagerPopup");
}

/// Seeded, and each seed a restless player of its own.
class BusinessQuarterUnlockTutorialRandomTapsTest : public BusinessQuarterUnlockTutorialTest,
                                                    public testing::WithParamInterface<std::uint32_t> {};

TEST_P(BusinessQuarterUnlockTutorialRandomTapsTest, RandomTapsAndTheBackKeyNeverStrandThePlayer)
{
    FinishTheSecondQuarter();
    // Seeding after the set-up makes the taps depend on the seed alone and not on numbers drawn
    // earlier.
    Random.seed(GetParam());
    FollowUntil([&] { return IsFinished(Tutorial); }, [this] { Fidget(); });
    ExpectFinished();
}

// The three seeds give three separate tests, so a failing one can be run again by itself.
INSTANTIATE_TEST_SUITE_P(Seeds, BusinessQuarterUnlockTutorialRandomTapsTest, testing::Values(7u, 12u, 19u));

} // namespace
} // namespace Testing
