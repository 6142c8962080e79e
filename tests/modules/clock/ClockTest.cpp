/*
 * Checks a clock that runs delayed calls from a frame tick and measures them against an adjustable
 * server time. Each call adds its mark to a string and each frame adds a dot after its tick, so
 * the string shows which frame ran what.
 */
#include "modules/clock/Clock.h"
#include "modules/clock/DateTimeProvider.h"
#include "modules/tick/TickProvider.h"
#include "tests/engine/support/TestEngine.h"

namespace Testing {

namespace {

using namespace Engine;
using namespace Zavrinto::Modules;

class ClockTest : public EngineTest {
public:
    void Note(char mark) { calls += mark; }

protected:
    DelayedCallPtr NoteIn(double seconds, char mark)
    {
        return clock.DelaySingleCall({this, &ClockTest::Note}, time.UtcNow().AddSeconds(seconds), mark);
    }

    void RunFrames(int count)
    {
        for (int frame = 0; frame < count; ++frame) {
            ticks.Tick();
            calls += '.';
        }
    }

    // The clock is built from the two providers, so they have to be declared before it.
    TickProvider ticks;
    DateTimeProvider time;
    Clock clock{ticks, time};
    std::string calls;
};

TEST_F(ClockTest, RunsOneDueCallAFrameByTimeThenByAge)
{
    NoteIn(60, 'x');
    NoteIn(0, 'b');
    clock.RemoveDelayedCall(NoteIn(0, 'x'));
    NoteIn(0, 'c');
    NoteIn(-1, 'a');
    // The call due a second ago runs first, then b and c in the order they were added, one to a
    // frame. The fourth frame finds nothing due.
    RunFrames(4);
    clock.RemoveAllDelayedCalls();
    Runtime().SkipTime(TimeSpan::FromHours(1));
    RunFrames(1);
    EXPECT_EQ(calls, "a.b.c...");
}

TEST_F(ClockTest, FollowsTheServersTime)
{
    NoteIn(0, 'a');
    // Setting the server 30 seconds back postpones a call that was already due: 29 seconds are too
    // few and one more releases it.
    time.SetCurrentServerTime(time.UtcNow().AddSeconds(-30));
    EXPECT_EQ(time.ClientServerDelta(), TimeSpan::FromSeconds(30));
    for (const int seconds : {29, 1}) {
        Runtime().SkipTime(TimeSpan::FromSeconds(seconds));
        RunFrames(1);
    }
    EXPECT_EQ(calls, ".a.");
}

TEST_F(ClockTest, AThrowingCallIsLoggedOnceAndBlocksNothing)
{
    clock.DelaySingleCall({this, [] { throw std::runtime_error("broken"); }}, TimeSpan::Zero());
    NoteIn(0, 'a');
    RunFrames(3);
    // The throwing call uses up the first frame and is not tried again, so a runs in the second.
    EXPECT_EQ(calls, ".a..");
    EXPECT_EQ(TakeErrors(),
              std::vector<std::string>{"Failed to execute Clock::Tick at OncePerFrameGameTime.\nException is: broken"});
}

} // namespace

} // namespace Testing
