#include "game/features/quarter/IQuarterDataProvider.h"
#include "game/features/tutorial/ITutorialDataProvider.h"
#include "tests/play/support/GuidedJourney.h"

namespace Testing {
namespace {

using namespace Zavrinto::Game;

class FirstQuarterTutorialTest : public GuidedJourney {
protected:
    void ExpectTheCityReached()
    {
        WaitForCity();
        EXPECT_TRUE(Get<IQuarterDataProvider>().HasCompletedInitialQuarter());
        WaitForStart(Key::CityMapTutorial);
        Restart();
        EXPECT_TRUE(Tutorials().IsTutorialFinished(Key::FirstQuarterTutorial)) << "the server keeps it finished";
    }
};

TEST_F(FirstQuarterTutorialTest, ANewPlayerIsLedThroughTheFirstQuarterToTheCity)
{
    ShotName = "tutorial-first";
    Start();
    WaitForStart(Key::FirstQuarterTutorial);
    EXPECT_TRUE(IsShown("ManagersTab/Locked")) << "the bottom bar waits";
    FollowToTheEnd(Key::FirstQuarterTutorial);
    ExpectTheCityReached();
}

TEST_F(FirstQuarterTutorialTest, QuittingAtEachRestorePointResumesAndFinishes)
{
    Start();
    WaitForStart(Key::FirstQuarterTutorial);
    EXPECT_EQ(QuitAtEachPoint(Key::FirstQuarterTutorial).size(), 8u);
    ExpectTheCityReached();
}

TEST_F(FirstQuarterTutorialTest, StrayTapsAndTheBackKeyLeaveThePlayerOnTheWay)
{
    Options.Language = Zavrinto::Core::Locale::de_DE;
    Start();
    WaitForStart(Key::FirstQuarterTutorial);
    FollowToTheEnd(Key::FirstQuarterTutorial, [this](Point) {
        TryToWanderOff();
        TidyUp();
    });
    ExpectTheCityReached();
}

} // namespace
} // namespace Testing
