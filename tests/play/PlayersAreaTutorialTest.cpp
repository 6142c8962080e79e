/*
 * Follows the tutorial that leads from the third finished quarter through the home and the fourth
 * level to the first renovation. Cheats bring the town to its start, FollowUntil or Heed carries
 * out what the guide asks for, and ExpectFinished checks the outcome, also after a restart. The
 * variants interrupt this path at its restore points, with a level-up that was not saved, with
 * random taps, or with too little money.
 */
#include "game/design/DesignIds.h"
#include "game/features/city/ICitiesDataProvider.h"
#include "game/features/property/IPropertyDataProvider.h"
#include "game/features/property/PropertyVO.h"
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

#include <fmt/format.h>

namespace Testing {
namespace {

using namespace Zavrinto::Game;

class PlayersAreaTutorialTest : public GuidedJourney {
protected:
    static constexpr Key Tutorial = Key::PlayersAreaTutorial;

    PlayersAreaTutorialTest()
    {
        // Options are set in the constructor so that they are in place before a test calls Start.
        Options.Dev = true;
        // They have tests of their own.
        Options.SkippedTutorials = {Key::FirstQuarterTutorial, Key::SecondQuarterTutorial};
    }

    // Looked up on each call, so it holds after a restart too. Callers check for null before they
    // use the home.
    PropertyPtr Home() { return DPL::PropertyDataProvider().GetProperty(PropertyConstants::PlayerHome); }

    /// Two quarters finished at the third level, and in the third, past its introduction.
    void EnterTheThirdQuarter()
    {
        // The order matters: the first quarter and the two levels come before the second quarter
        // is opened, and that one is completed before the third. Restarts follow the cheats so
        // that the game loads the changed town.
        Start();
        Cheat("complete-quarter", {{"quarterDefinition", "quarter.test_01"}});
        Cheat("increase-level");
        Cheat("increase-level");
        Restart();
        OpenQuarter(*this, "quarter.test_02");
        Cheat("complete-quarter", {{"quarterDefinition", "quarter.test_02"}});
        Restart();
        OpenQuarter(*this, "quarter.test_03");
        WaitForStart(Key::BusinessQuarterIntroduction);
        // Leaves no tutorial running, so the one under test starts on its own.
        FollowUntil([&] { return !Tutorials().IsTutorialRunning(); });
    }

    /// Three quarters finished at the third level, with what they gave: the plot, Town Funds and Influence. The
    /// tutorial has begun.
    void FinishTheThirdQuarter(std::optional<int> funds = {})
    {
        EnterTheThirdQuarter();
        Cheat("complete-quarter", {{"quarterDefinition", "quarter.test_03"}});
        // Taking away a large amount first keeps the third quarter's reward from adding to
        // `*funds`. Without a value the reward stays as it is.
        if (funds) {
            Cheat("resource", {{"definition-id", "resource.City"}, {"amount", "-1000000"}});
            Cheat("resource", {{"definition-id", "resource.City"}, {"amount", std::to_string(*funds)}});
        }
        Restart();
        // Callers may rely on the tutorial running when this returns.
        WaitForStart(Tutorial);
    }

    /// The home has its house, the player its level, and the first quarter is renovated.
    void ExpectFinished()
    {
        WaitUntil([&] { return IsFinished(Tutorial); }, "the tutorial to finish");
        WaitForQuarter();
        // Stops before the home's structures are read through the pointer.
        ASSERT_NE(Home(), nullptr);
        EXPECT_NE(Home()->GetStructureForId(StructureConstants::PlayerHome01), nullptr);
        EXPECT_EQ(Level(), 4);
        EXPECT_EQ(DPL::QuarterDataProvider().GetQuarterByDefinitionId("quarter.test_01")->PrestigeLevel, 1);
        // Loads the town anew, so the second check doesn't rest on what the running game
        // remembers.
        Restart();
        EXPECT_TRUE(IsFinished(Tutorial)) << "the server keeps it finished";
    }
};

TEST_F(PlayersAreaTutorialTest, TheGuideLeadsThroughTheHomeToTheFirstRenovation)
{
    FinishTheThirdQuarter();
    ShotName = "tutorial-players-area";
    Heed("a place of your own", [&] { return IsFinished(Tutorial); });
    ExpectFinished();
}

// Differs from FinishTheThirdQuarter in that no restart lies between the completion and the
// tutorial: it has to start in the running game, once the reward dialogs are done.
TEST_F(PlayersAreaTutorialTest, ItBeginsAsTheCityCelebratesTheThirdQuarter)
{
    EnterTheThirdQuarter();
    // The server hears of the completion as the quest line's end would tell it; the game goes through its dialogs.
    Cheat("complete-quarter", {{"quarterDefinition", "quarter.test_03"}});
    // The cheat doesn't bring up the completion dialog, so it is opened here with the selected
    // quarter as its data.
    Get<Zavrinto::Core::IUiService>().OpenUi(
        UiViews::QuarterCompletedPopup, UiLayers::PortraitPopups,
        QuarterCompletedPopupUiData{.QuarterVO = DPL::CitiesDataProvider().SelectedQuarter()});
    Tap("QuarterCompletedPopup/ClaimButton");
    // Taps on until the unboxing is over, however many rewards there are; the limit of 20 keeps a
    // dialog that doesn't close from holding the test forever.
    for (int tap = 0; tap < 20 && IsShown("RewardUnboxingPopup/ClickArea"); ++tap)
        Tap("RewardUnboxingPopup/ClickArea");
    WaitForStart(Tutorial);
    EXPECT_TRUE(IsInCity());
    FollowUntil([&] { return IsFinished(Tutorial); });
    ExpectFinished();
}

// All points are visited in one playthrough, in the order in which the tutorial reaches them.
// Starting from a town of its own for each would not show that resuming several times in a row
// works.
TEST_F(PlayersAreaTutorialTest, EachRestorePointResumesAndFinishes)
{
    FinishTheThirdQuarter();
    for (const Point point :
         {Point::PlayersAreaHomeBought, Point::PlayersAreaLevelUpCollect, Point::PlayersAreaLevelUpClose,
          Point::PlayersAreaBackToCity, Point::PlayersAreaRenovateQuarter}) {
        // The point's number keeps the screenshots of the five stretches apart.
        ShotName = fmt::format("tutorial-players-area-resumed-until-{}", int(point));
        FollowUntil([&] { return RestorePoint() == point; });
        // Gives the save of the restore point a second to get through before the restart cuts the
        // session off.
        RunFor(1);
        Restart();
        WaitForStart(Tutorial);
        // The resumed tutorial must stand at the saved point, neither before nor beyond it.
        EXPECT_EQ(RestorePoint(), point);
    }
    FollowUntil([&] { return IsFinished(Tutorial); });
    ExpectFinished();
}

// Produces a mismatch: the saved point still asks for the level-up, while the player already has
// level 4. The tutorial must get past a step whose work is done.
TEST_F(PlayersAreaTutorialTest, ALevelUpThatWasNotSavedAsSuchDoesNotStrandThePlayer)
{
    FinishTheThirdQuarter();
    FollowUntil([&] { return RestorePoint() == Point::PlayersAreaLevelUpCollect; });
    RunFor(1);
    // The level rises, but the game is left before the tutorial saves that.
    Cheat("increase-level");
    Restart();
    WaitForStart(Tutorial);
    // Makes sure that the level was kept; otherwise the rest would merely repeat the ordinary
    // path.
    ASSERT_EQ(Level(), 4);
    FollowUntil([&] { return IsFinished(Tutorial); });
    ExpectFinished();
}

TEST_F(PlayersAreaTutorialTest, TheShopThatTheNewLevelOpensIsShownInTheRenovatedQuarter)
{
    FinishTheThirdQuarter();
    FollowUntil([&] { return IsFinished(Tutorial); });
    // The player starts over in the renovated quarter.
    Tap("Slot1/BuildPlate");
    // Tapped when it is offered, as the shop's tutorial is waited for in either case.
    if (IsShown("InvestButton"))
        Tap("InvestButton");
    WaitUntil([&] { return IsRunning(Key::RetentionLootboxTutorial); }, "the shop's tutorial to start");
    FollowUntil([&] { return !Tutorials().IsTutorialRunning(); });
    EXPECT_TRUE(IsFinished(Key::RetentionLootboxTutorial));
    // The shop's tutorial must end in the quarter in which it began, with the manager tab usable
    // again.
    EXPECT_EQ(DPL::CitiesDataProvider().SelectedQuarter()->DefinitionId(), "quarter.test_01");
    PressBack();
    Tap("ManagersTab");
    WaitFor("ManagerPopup");
}

/// Seeded, and each seed a restless player of its own.
class PlayersAreaTutorialRandomTapsTest : public PlayersAreaTutorialTest,
                                          public testing::WithParamInterface<std::uint32_t> {};

// Fidget adds random taps and the back key while the guide is followed, and the end state has to
// be the same as for an obedient player.
TEST_P(PlayersAreaTutorialRandomTapsTest, RandomTapsAndTheBackKeyNeverStrandThePlayer)
{
    FinishTheThirdQuarter();
    // Seeded after the setup, so the sequence starts with the tutorial, whatever was drawn before.
    Random.seed(GetParam());
    FollowUntil([&] { return IsFinished(Tutorial); }, [this] { Fidget(); });
    ExpectFinished();
}

// Here finishing means less: the plot is bought, but there is no house and the first quarter stays
// at prestige 0. That is why ExpectFinished, which asks for both, isn't used.
TEST_F(PlayersAreaTutorialTest, APlayerWhoCanPayOnlyForThePlotIsNotHeldUp)
{
    // The house alone is affordable, so the plot leaves too little for it.
    FinishTheThirdQuarter(100);
    FollowUntil([&] { return IsFinished(Tutorial); });
    ASSERT_NE(Home(), nullptr);
    EXPECT_EQ(Home()->GetStructureForId(StructureConstants::PlayerHome01), nullptr);
    EXPECT_EQ(DPL::QuarterDataProvider().GetQuarterByDefinitionId("quarter.test_01")->PrestigeLevel, 0)
        << "nor is a renovation asked for that the player can't pay";
    EXPECT_FALSE(IsRunning(Tutorial));
}

// Each seed becomes a test case of its own, so a failing one can be run again alone and another
// value adds another case.
INSTANTIATE_TEST_SUITE_P(Seeds, PlayersAreaTutorialRandomTapsTest, testing::Values(7u, 12u, 19u));

} // namespace
} // namespace Testing
