/*
 * Checks easing functions, curves and gradients by evaluating them at chosen points, and tweens
 * and sequences by running them on a scene object. The tween fixture supplies the object, a linear
 * move along x and callbacks that append letters to a shared string. Tests advance time in fixed
 * frames, then compare the object's position or scale with values worked out by proportion, and
 * the string with the expected order of callbacks.
 */
#include "engine/animation/AnimationCurve.h"
#include "engine/animation/Gradient.h"
#include "engine/animation/Tweens.h"
#include "engine/scene/SceneObject.h"
#include "tests/engine/support/TestEngine.h"

namespace Testing {

namespace {

using namespace Engine;

class TweenTest : public EngineTest {
protected:
    /// In frames of a quarter second, which floats hold exactly.
    void Pass(double seconds) { RunFor(seconds, 0.25); }
    float X() const { return object->LocalPosition().x; }
    // Linear easing keeps the expected positions simple: half the time is half the way.
    Tween MoveTo(float x, float duration) { return Tweens::LocalMoveX(*object, x, duration).SetEase(Ease::Linear); }
    Callback<> Note(char mark)
    {
        return {this, [this, mark] { calls += mark; }};
    }

    Handle<SceneObject> object = &SceneObject::Create("Object");
    std::string calls;
};

TEST(EaseTest, EveryEaseRunsWithoutAJump)
{
    // Step serves as the bound and is not tested itself. Neighbouring samples lie 0.001 apart and
    // may differ by 0.02, and starting from 0 also checks that each ease begins there.
    for (int ease = 0; ease < static_cast<int>(Ease::Step); ++ease) {
        float previous = 0;
        for (int step = 0; step <= 1000; ++step) {
            const float value = EvaluateEase(Ease(ease), step / 1000.0f);
            ASSERT_NEAR(value, previous, 0.02f) << "ease " << ease << " at " << step;
            previous = value;
        }
    }
    EXPECT_GT(EvaluateEase(Ease::OutBack, 0.6f), 1);
    // This is the low point of the first rebound, where the curve dips to 0.75 before rising to 1
    // again.
    EXPECT_NEAR(EvaluateEase(Ease::OutBounce, 1.5f / 2.75f), 0.75f, 0.001f);
}

TEST(CurveTest, CurvesAndGradientsBlendBetweenKeysAndHoldOutside)
{
    EXPECT_FLOAT_EQ(AnimationCurve::Linear(2, 6).Evaluate(0.25f), 3);
    EXPECT_NEAR(AnimationCurve::Eased(Ease::OutBack).Evaluate(0.7f), EvaluateEase(Ease::OutBack, 0.7f), 0.001f);
    // The keys are out of order on purpose of the check: sorted by time they climb from 0 to 4 and
    // fall back, so 1.5 gives 2.
    const AnimationCurve hill{{2, 0}, {0, 0}, {1, 4}};
    EXPECT_FLOAT_EQ(hill.Evaluate(1.5f), 2);
    EXPECT_EQ(hill.Evaluate(9), 0);
    const Gradient gradient{{0.5f, Colors::Red}, {1, Colors::Blue}};
    EXPECT_EQ(gradient.Evaluate(0), Colors::Red);
    EXPECT_EQ(gradient.Evaluate(0.75f), (Color{0.5f, 0, 0.5f, 1}));
}

TEST_F(TweenTest, StartsFromTheValueAfterItsDelayAndRunsWhileInactive)
{
    // The start value is read after the delay. The object is moved to 2 during it, so half a
    // second into the move x is 2 + 8 * 0.5 = 6.
    const Tween tween = MoveTo(10, 1).SetDelay(0.5f).OnComplete(Note('c'));
    object->SetActive(false);
    Pass(0.25);
    object->SetLocalPosition({2, 0, 0});
    Pass(0.75);
    EXPECT_FLOAT_EQ(X(), 6);
    Pass(2);
    EXPECT_EQ(X(), 10);
    EXPECT_EQ(calls, "c");
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, ZeroDurationAppliesExactlyAtTheNextUpdate)
{
    // This is 2^53 + 1, which a double cannot hold, so the end value must arrive without passing
    // through floating point.
    constexpr std::int64_t Huge = 9'007'199'254'740'993;
    std::int64_t shown = 0;
    Tweens::Value<std::int64_t>(0, Huge, 0, {this, [&](std::int64_t value) { shown = value; }});
    EXPECT_EQ(shown, 0);
    Step();
    EXPECT_EQ(shown, Huge);
}

TEST_F(TweenTest, CompleteCallsBackOnceWhileKillAndDeathAreSilent)
{
    Tween tween = MoveTo(4, 1).SetDelay(5);
    // Completing again inside the callback must not call it a second time. The callback also
    // starts a new move, which the kill below stops before it changes x or notes k.
    tween.OnComplete({this, [&] {
                          calls += 'c';
                          tween.Complete();
                          tween = MoveTo(100, 1).OnComplete(Note('k'));
                      }});
    tween.Complete();
    EXPECT_EQ(X(), 4);
    Tweens::Kill(*object);
    Pass(2);
    EXPECT_EQ(X(), 4);

    MoveTo(1, 1).OnComplete(Note('d'));
    // The tween dies with its target, so d is never noted.
    object->DestroyImmediate();
    Pass(2);
    EXPECT_EQ(calls, "c");
}

TEST_F(TweenTest, AThrowingSetterEndsOnlyItsOwnTween)
{
    Tweens::Value(0.0f, 1.0f, 1, {this, [] { throw std::runtime_error("broken"); }});
    // An exception that does not derive from std::exception must be caught and reported too.
    Tweens::Value(0.0f, 1.0f, 1, {this, [] { throw 42; }});
    MoveTo(1, 1);
    Pass(1);
    EXPECT_EQ(TakeErrors().size(), 2u);
    EXPECT_EQ(X(), 1);
}

TEST_F(TweenTest, SequenceOrdersItsSteps)
{
    const Sequence sequence(*object);
    // The move to 4 runs from 0.5 to 1.5 s and the joined scale from 0.5 to 2.5 s. The next append
    // waits for the longer one, so the move back ends at 3.5 s.
    sequence.AppendInterval(0.5f)
        .AppendCallback(Note('a'))
        .Append(MoveTo(4, 1).OnComplete(Note('b')))
        .Join(Tweens::Scale(*object, 3, 2).SetEase(Ease::Linear))
        .Append(MoveTo(0, 1))
        .InsertCallback(0.25f, Note('i'))
        .OnComplete(Note('z'));
    EXPECT_FLOAT_EQ(sequence.Duration(), 3.5f);
    Pass(1.5);
    EXPECT_EQ(calls, "iab");
    // At 1.5 s the scale is half way from 1 to 3.
    EXPECT_FLOAT_EQ(object->LocalScale().y, 2);
    Pass(1.5);
    EXPECT_FLOAT_EQ(X(), 2);
    sequence.Complete();
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(calls, "iabz");
}

TEST_F(TweenTest, EndlessSequenceRestartsFromItsFirstValuesUntilAStepKillsIt)
{
    const Sequence sequence(*object);
    const auto killAtThirdLap = [&] {
        calls += 'l';
        if (calls.size() == 3)
            sequence.Kill();
    };
    // One lap takes 1 s, and its callback comes at 0.5 s, between the two moves.
    sequence.Append(MoveTo(4, 0.5f)).AppendCallback({this, killAtThirdLap}).Append(MoveTo(8, 0.5f));
    sequence.SetLoops(Tween::Endless);
    Pass(1.25);
    // A quarter second into the second lap x is 2, so the lap began at 0 again and not at the 8
    // where the first one ended.
    EXPECT_FLOAT_EQ(X(), 2);
    Pass(5);
    EXPECT_EQ(calls, "lll");
    // The third callback kills the sequence from inside, before the move to 8 can start.
    EXPECT_EQ(X(), 4);
}

TEST_F(TweenTest, JumpArcsAndPunchReturns)
{
    Tweens::LocalJump(*object, {10, 2, 0}, 3, 1, 1);
    Tweens::PunchScale(*object, Vector3(0.4f), 1, 2);
    Pass(0.25);
    // The punch adds 0.3 here, three quarters of its 0.4, and is back to nothing at the end.
    EXPECT_FLOAT_EQ(object->LocalScale().x, 1.3f);
    Pass(0.25);
    // Half way along, y is 1 from the straight path plus the full jump height of 3.
    EXPECT_EQ(object->LocalPosition(), Vector3(5, 4, 0));
    Pass(0.5);
    EXPECT_EQ(object->LocalPosition(), Vector3(10, 2, 0));
    EXPECT_EQ(object->LocalScale(), Vector3(1));
}

} // namespace

} // namespace Testing
