/*
 * Plays the first-quarter tutorial from the start to its end, once straight through and then with
 * interruptions: quitting at restore points, stray taps, and a restart during the unboxing of the
 * reward. After Start, the tests wait for the tutorial and follow its guide. Except for the toast
 * test, they end in ExpectTheCityReached.
 */
#include "game/features/quarter/IQuarterDataProvider.h"
#include "tests/play/support/GuidedJourney.h"

namespace Testing {
namespace {

using namespace Zavrinto::Game;

class FirstQuarterTutorialTest : public GuidedJourney {
protected:
    void ExpectTheCityReached()
    {
        // Call this once the tutorial has run to its end. The finished flag is read after a
        // restart, so progress kept by the running client alone would fail here.
        WaitForCity();
        EXPECT_TRUE(Get<IQuarterDataProvider>().HasCompletedInitialQuarter());
        Restart();
        EXPECT_TRUE(IsFinished(Key::FirstQuarterTutorial)) << "the server keeps it finished";
        WaitForStart(Key::CityMapTutorial);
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

TEST_F(FirstQuarterTutorialTest, TheTasksThatTheGuideLeadsThroughBringNoToast)
{
    Start();
    WaitForStart(Key::FirstQuarterTutorial);
    bool toastShown = false;
    // The flag stays set once a toast was seen; a single check at the end would miss one that came
    // and went.
    FollowUntil([this] { return IsFinished(Key::FirstQuarterTutorial); },
                [&] { toastShown = toastShown || IsShown("Toast"); });
    EXPECT_FALSE(toastShown);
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
    ShotName = "tutorial-first-de";
    Start();
    WaitForStart(Key::FirstQuarterTutorial);
    FollowToTheEnd(Key::FirstQuarterTutorial, [this](Point) {
        TryToWanderOff();
        TidyUp();
    });
    ExpectTheCityReached();
}

TEST_F(FirstQuarterTutorialTest, AQuarterLeftWhileItsRewardIsUnboxedIsCompletedAfterARestart)
{
    Start();
    WaitForStart(Key::FirstQuarterTutorial);
    FollowToTheEnd(Key::FirstQuarterTutorial, [this](Point point) {
        if (point != Point::FirstQuarterCompleteQuarter)
            return;
        // The condition also drives the game: the popup is looked for only once FollowTheGuide has
        // returned true.
        WaitUntil([this] { return FollowTheGuide() && IsShown("RewardUnboxingPopup"); }, "the reward's unboxing");
        RunFor(1);
        Restart();
    });
    ExpectTheCityReached();
}

} // namespace
} // namespace Testing
