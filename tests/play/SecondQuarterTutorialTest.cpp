/*
 * Follows the guided tutorial of the second quarter from the city map until its first building
 * runs by itself. The tests share the way in and the final check, and differ in between: straight
 * through, with a quit at each restore point, or with stray taps and the back key. Language and
 * picture name have to be set before the way in, because that is where the game starts.
 */
#include "game/design/definitions/QuarterDefinition.h"
#include "game/features/building/BuildingVO.h"
#include "game/features/quarter/QuarterVO.h"
#include "game/features/tutorial/ITutorialDataProvider.h"
#include "tests/play/support/GuidedJourney.h"

namespace Testing {
namespace {

using namespace Zavrinto::Game;

class SecondQuarterTutorialTest : public GuidedJourney {
protected:
    SecondQuarterTutorialTest()
    {
        Options.Dev = true;
        Options.SkippedTutorials = {Key::FirstQuarterTutorial};
    }

    /// The first quarter is finished with what it earned, and the guide of the city map has the second one built.
    void ReachTheSecondQuarter()
    {
        // The first quarter is completed by cheat and the game restarted, which brings up the city
        // map's tutorial. Only when that one has been followed to its end does the second
        // quarter's begin.
        Start();
        Cheat("complete-quarter", {{"quarterDefinition", "quarter.test_01"}});
        Cheat("resource", {{"definition-id", "resource.XP"}, {"amount", "100"}});
        Restart();
        WaitForStart(Key::CityMapTutorial);
        FollowToTheEnd(Key::CityMapTutorial);
        WaitForStart(Key::SecondQuarterTutorial);
    }

    // The state is checked before and after a restart, so this belongs at the end of a test. The
    // building is asserted to exist first, because the next line reads through it.
    void ExpectTheCafeAutomated()
    {
        // Stray taps after the end may have led to the city.
        BackToQuarter();
        EXPECT_EQ(Quarter()->DefinitionId(), "quarter.test_02");
        ASSERT_TRUE(BuildingIn(1));
        EXPECT_TRUE(BuildingIn(1)->Production.Automated);
        Restart();
        EXPECT_TRUE(IsFinished(Key::SecondQuarterTutorial)) << "the server keeps it finished";
        EXPECT_FALSE(Tutorials().IsTutorialRunning());
    }
};

TEST_F(SecondQuarterTutorialTest, TheSecondQuarterIsLedFromItsTillToItsFirstManagerAtWork)
{
    ShotName = "tutorial-second";
    ReachTheSecondQuarter();
    FollowToTheEnd(Key::SecondQuarterTutorial);
    ExpectTheCafeAutomated();
}

TEST_F(SecondQuarterTutorialTest, QuittingAtEachRestorePointResumesAndFinishes)
{
    ReachTheSecondQuarter();
    // The count pins the number of restore points to nine, so a tutorial that gains or loses one
    // fails here even if it still finishes.
    EXPECT_EQ(QuitAtEachPoint(Key::SecondQuarterTutorial).size(), 9u);
    ExpectTheCafeAutomated();
}

TEST_F(SecondQuarterTutorialTest, StrayTapsAndTheBackKeyLeaveThePlayerOnTheWay)
{
    Options.Language = Zavrinto::Core::Locale::de_DE;
    ShotName = "tutorial-second-de";
    ReachTheSecondQuarter();
    // After wandering off, the callback tidies up, so that the guide can be followed further from
    // there.
    FollowToTheEnd(Key::SecondQuarterTutorial, [this](Point) {
        TryToWanderOff();
        TidyUp();
    });
    ExpectTheCafeAutomated();
}

} // namespace
} // namespace Testing
