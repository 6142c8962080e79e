/*
 * Drives routines frame by frame and checks when their promises settle and what the listeners
 * hear. The fixture wraps a list of yields in a routine and starts it with a promise. A test then
 * either counts the frames until that promise is finished or lets listeners append to one shared
 * text, so the order of notifications is checked too. Listeners are attached after the start,
 * which is why the throwing routines wait a frame first.
 */
#include "engine/time/Time.h"
#include "tests/zavcore/support/CoreTest.h"
#include "zavcore/routines/PromiseEnumerator.h"

#include <gmock/gmock.h>

namespace Zavrinto::Core {

namespace {

using namespace Engine;

/// Yields the values in turn.
Routine Yielding(std::vector<Yield> values)
{
    // The list is a by-value parameter, so it lives in the coroutine frame and the loop can go on
    // over it long after the caller's list is gone.
    for (const Yield& value : values)
        co_yield value;
}

Routine Throwing()
{
    co_yield NextFrame{};
    throw std::runtime_error("boom");
}

Routine ThrowingAValue()
{
    co_yield NextFrame{};
    throw 42;
}

struct PromiseTest : Testing::CoreTest {
    PromiseTest() { Step(); }

    auto Start(std::vector<Yield> values)
    {
        return Coroutines().StartCoroutineWithPromise(Yielding(std::move(values)));
    }

    // Gives 0 when the promise has settled before any frame had to pass.
    int FramesUntilSettled(const std::shared_ptr<APromiseEnumerator>& promise)
    {
        const int start = Time::FrameCount();
        EXPECT_TRUE(RunUntil([&] { return promise->IsMarkedAsFinished(); }));
        return Time::FrameCount() - start;
    }

    void Observe(APromiseEnumerator& promise)
    {
        promise.OnSuccess({this, [this] { outcome += "success "; }});
        promise.OnFailure(
            {this, [this](const PromiseFailureYieldInstruction& failure) { outcome += failure.Error + " "; }});
    }

    std::string outcome;
};

TEST_F(PromiseTest, TakesAsManyFramesAsItsRoutinesWait)
{
    EXPECT_EQ(FramesUntilSettled(Start({})), 0);
    EXPECT_EQ(FramesUntilSettled(Start({NextFrame{}, NextFrame{}})), 2);
    EXPECT_EQ(FramesUntilSettled(Start({Yielding({NextFrame{}})})), 1);
    // A child that ends at once still costs its parent a frame, so two of them cost 2, while the
    // child above, which waits a frame itself, costs 1 in all.
    EXPECT_EQ(FramesUntilSettled(Start({Yielding({}), Yielding({})})), 2);
    EXPECT_NEAR(FramesUntilSettled(Start({Yielding({WaitForSeconds{1}})})), 61, 2);

    const auto chain = [&](int limit) {
        return Coroutines().StartCoroutineWithDirectChainPromise(Yielding({Yielding({}), Yielding({}), Yielding({})}),
                                                                 limit);
    };
    // The limit is the number of instantly ending children passed without a wait: of three
    // children, limit 2 leaves 1 frame and limit 0 leaves 3.
    EXPECT_EQ(FramesUntilSettled(chain(3)), 0);
    EXPECT_EQ(FramesUntilSettled(chain(2)), 1);
    EXPECT_EQ(FramesUntilSettled(chain(0)), 3);
}

TEST_F(PromiseTest, FailurePassesThroughAPromiseButNotThroughAParentRoutine)
{
    const auto inner = Coroutines().StartCoroutineWithPromise(Throwing());
    Observe(*inner);
    const auto direct = Coroutines().StartCoroutineWithPromise(inner);
    Observe(*direct);
    // This parent merely waits for inner to end, so it succeeds although inner fails.
    Observe(*Start({Routine(inner)}));
    Step(3);
    // By now direct has failed; a listener added this late is still told, which gives the last
    // boom.
    Observe(*direct);
    EXPECT_EQ(outcome, "boom boom success boom ");
}

TEST_F(PromiseTest, UnheardExceptionOrAStopLeavesItPending)
{
    const auto failing = Coroutines().StartCoroutineWithPromise(Throwing());
    const auto stopped = Start({NextFrame{}});
    Coroutines().StopCoroutine(Routine(stopped));
    Step(3);
    // With no failure listener the exception is reported as an error and the promise stays
    // unsettled.
    EXPECT_TRUE(TakeError("boom"));
    EXPECT_FALSE(failing->IsMarkedAsFinished());
    EXPECT_FALSE(stopped->IsMarkedAsFinished());

    Start({RoutineHandle()});
    EXPECT_TRUE(TakeError("Cannot yield on a Engine Coroutine"));
}

TEST_F(PromiseTest, WhateverARoutineThrowsFailsIt)
{
    const auto heard = Coroutines().StartCoroutineWithPromise(ThrowingAValue());
    Observe(*heard);
    const auto unheard = Coroutines().StartCoroutineWithPromise(ThrowingAValue());
    Step(2);
    EXPECT_EQ(outcome, "An exception of an unknown type. ");
    EXPECT_TRUE(heard->IsMarkedAsFinished());
    EXPECT_FALSE(unheard->IsMarkedAsFinished());
    EXPECT_TRUE(TakeError("not an exception"));
}

TEST_F(PromiseTest, OnlyTheFirstListenerGetsEarlierProgress)
{
    bool goOn = false;
    const auto promise = Start({ToPromise<PromiseProgressYieldInstruction>(0.25f), WaitUntil{[&] { return goOn; }},
                                ToPromise<PromiseProgressYieldInstruction>(1.f)});
    Step(3);
    std::vector<float> heard;
    // 0.25 was raised before anyone listened and goes to the listener added first. The second
    // stores negated values, so the lone -1 shows that it heard nothing but the final 1.
    promise->OnProgress({this, [&](const auto& progress) { heard.push_back(progress.Progress); }});
    promise->OnProgress({this, [&](const auto& progress) { heard.push_back(-progress.Progress); }});
    goOn = true;
    Step(3);
    EXPECT_THAT(heard, testing::ElementsAre(0.25f, 1, -1));
}

TEST_F(PromiseTest, AnInstructionYieldedTwiceInARowIsWaitedForAndRaisedOnce)
{
    struct Gate final : PromiseCustomYieldInstruction {
        bool IsDone() const override { return Open; }
        bool Open = false;
    };
    const auto gate = std::make_shared<Gate>();
    const auto promise = Start({ToPromise(gate), ToPromise(gate)});
    int raised = 0;
    promise->OnCustom<Gate>({this, [&](const Gate&) { ++raised; }});
    Step(3);
    EXPECT_FALSE(promise->IsMarkedAsFinished());
    gate->Open = true;
    EXPECT_EQ(FramesUntilSettled(promise), 2);
    EXPECT_EQ(raised, 1);
}

TEST_F(PromiseTest, DisposedServiceRunsNothing)
{
    ICoroutineService& service = Coroutines();
    const RoutineHandle waiting = service.StartCoroutine(Yielding({WaitForSeconds{1}}));
    service.Dispose();
    service.Dispose();
    EXPECT_FALSE(waiting.IsRunning());
    EXPECT_FALSE(service.StartCoroutine(Throwing()).IsRunning());
}

} // namespace

} // namespace Zavrinto::Core
