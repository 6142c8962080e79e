/*
 * Runs coroutines of a Worker through the RoutineScheduler and compares the text they append with
 * the expected order. The fixture's Start names the fixture as owner, while the coroutines are
 * members of some Worker; Step then moves the frames on. Workers hold the trace by reference, so
 * one string records the order across all workers of a test.
 */
#include "engine/routines/RoutineScheduler.h"
#include "engine/time/Time.h"
#include "tests/engine/support/TestEngine.h"

namespace Engine {
namespace {

struct Worker : Owner {
    explicit Worker(std::string& trace) : Trace(trace) {}

    Routine Say(std::string word)
    {
        Trace += word;
        co_return;
    }

    Routine SayAfter(Yield wait, std::string word)
    {
        co_yield wait;
        Trace += word;
    }

    Routine StopSelf()
    {
        const std::string local = "still running";
        co_yield NextFrame{};
        // A stop from inside takes hold at the next yield: the append after this line still
        // happens, the one after that yield does not.
        Handle.Stop();
        Trace += local;
        co_yield NextFrame{};
        Trace += " after the stop";
    }

    Routine Throw()
    {
        co_yield NextFrame{};
        throw std::runtime_error("broken step");
    }

    Routine ThrowAValue()
    {
        co_yield NextFrame{};
        throw 42;
    }

    std::string& Trace;
    RoutineHandle Handle;
};

struct Routines : Testing::EngineTest {
    RoutineHandle Start(Routine routine) { return Global<RoutineScheduler>().Start(*this, std::move(routine)); }

    std::string trace;
    Worker worker{trace};
};

TEST_F(Routines, NestedStepsThatNeverWaitRunInsideTheStartCall)
{
    EXPECT_FALSE(Start(worker.SayAfter(worker.SayAfter(worker.Say("a"), "b"), "c")).IsRunning());
    EXPECT_EQ(trace, "abc");
}

TEST_F(Routines, EachKindOfWaitEndsInItsOwnTime)
{
    Time::SetTimeScale(0.5f);
    const RoutineHandle game = Start(worker.SayAfter(WaitForSeconds{1}, "game "));
    Start(worker.SayAfter(game, "handle"));
    Start(worker.SayAfter(WaitForSecondsRealtime{1}, "real "));
    Start(worker.SayAfter(WaitUntil{[] { return Time::FrameCount() >= 3; }}, "until "));
    Start(worker.SayAfter(WaitForEndOfFrame{}, "end "));
    Start(worker.SayAfter(NextFrame{}, "next "));

    Step();
    EXPECT_EQ(trace, "next end ");
    // At half speed one game second takes two real ones. After 119 steps in all the real wait is
    // over and the game wait is not; step 120 ends it, and the routine waiting on its handle
    // follows in the same step.
    Step(118);
    EXPECT_EQ(trace, "next end until real ");
    Step();
    EXPECT_EQ(trace, "next end until real game handle");
}

TEST_F(Routines, OneThatStopsItselfRunsOnToItsNextYield)
{
    worker.Handle = Start(worker.StopSelf());
    Step(3);
    EXPECT_EQ(trace, "still running");
}

TEST_F(Routines, OneWhoseOwnerDiesIsDroppedAndItsParentGoesOn)
{
    auto mortal = std::make_unique<Worker>(trace);
    Start(mortal->SayAfter(NextFrame{}, "dead"));
    Start(worker.SayAfter(mortal->SayAfter(WaitForSeconds{60}, "dead"), "parent"));
    // The fixture started both routines, yet the coroutines that belong to mortal end with it. The
    // worker's parent then goes on in the next step instead of after 60 seconds.
    mortal.reset();
    Step();
    EXPECT_EQ(trace, "parent");
}

TEST_F(Routines, AnExceptionEndsOnlyItsOwnRoutine)
{
    Start(worker.SayAfter(worker.Throw(), "parent"));
    // An int is no std::exception and has no message, so the error expected for it is a fixed
    // text.
    Start(worker.SayAfter(worker.ThrowAValue(), "parent"));
    Start(worker.SayAfter(NextFrame{}, "other"));
    Step(2);
    EXPECT_EQ(trace, "other");
    EXPECT_TRUE(TakeError("broken step"));
    EXPECT_TRUE(TakeError("not an exception"));
}

} // namespace
} // namespace Engine
