/*
 * Drives trees of animation nodes through simulated time and checks their poses, callbacks and end
 * states. Probe records what the base class asks of it, so timing can be read without visuals; the
 * last test uses the real SimpleUiAnimation on a card. Tests set the public fields first, then
 * start a play and let time run with RunFor. Poses read in mid-play have a tolerance because time
 * moves in whole frames.
 */
#include "game/ui/widgets/SimpleUiAnimation.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/support/TestEngine.h"

namespace Testing {

using namespace Engine;
using namespace Zavrinto::Game;

namespace {

struct Probe : SimpleUiAnimationBase {
    void OnStartAnimate() override { ++Starts; }
    void OnAnimate(float time) override { Pose = time; }

    int Starts = 0;
    // Lies outside the range of 0 to 1, so a pose that was never set can be told apart.
    float Pose = -1;
};

class SimpleUiAnimationTest : public EngineTest {
protected:
    template <class T = Probe>
    static T& Node(float delay, float duration)
    {
        T& node = SceneObject::Create("Node").AddComponent<T>();
        node.delay = delay;
        node.duration = duration;
        return node;
    }

    Callback<> CountEnd()
    {
        return {this, [this] { ++Ends; }};
    }

    int Ends = 0;
};

} // namespace

TEST_F(SimpleUiAnimationTest, BackwardsATreeRunsOnAMirroredTimelineAndEndsTogether)
{
    Probe& master = Node(0, 1);
    Probe& middle = Node(0.5f, 1);
    Probe& last = Node(0.25f, 0.5f);
    master.slaveAnimations = {&middle};
    middle.slaveAnimations = {&last};
    // Delays count from the parent's start: middle runs from 0.5 to 1.5 and last from 0.75 to
    // 1.25, so the tree takes 1.5 seconds.
    EXPECT_EQ(master.GetTotalDuration(), 1.5f);

    master.Play(true);
    RunFor(0.4);
    // Mirrored, middle runs from 0 to 1, last from 0.25 to 0.75 and master from 0.5 to 1.5. At 0.4
    // master still holds its end pose, middle is at 1 - 0.4 and last at 1 - 0.15 / 0.5 = 0.7.
    EXPECT_EQ(master.Pose, 1);
    EXPECT_NEAR(middle.Pose, 0.6, 0.02);
    EXPECT_NEAR(last.Pose, 0.7, 0.04);
    RunFor(1);
    // Its own part was over at 0.75, but a slave counts as playing until the whole tree ends.
    EXPECT_TRUE(last.Playing());
    RunFor(0.15);
    EXPECT_FALSE(master.Playing() || middle.Playing() || last.Playing());
    EXPECT_EQ(master.Pose, 0);
}

TEST_F(SimpleUiAnimationTest, ANodeEndsWithItsBackwardsAnimation)
{
    Probe& node = Node(0, 1);
    Probe& exit = Node(0, 0.5f);
    node.backwardsAnimation = &exit;
    node.supportCoreViews = true;

    node.PlayCloseAnimation(CountEnd());
    RunFor(0.4);
    // The exit animation runs forwards, 0.4 / 0.5 = 0.8, and its half second replaces the node's
    // own full second.
    EXPECT_NEAR(exit.Pose, 0.8, 0.04);
    EXPECT_EQ(Ends, 0);
    RunFor(0.2);
    EXPECT_EQ(Ends, 1);

    node.Hide();
    RunFor(0.6);
    EXPECT_FALSE(node.Object().IsActiveSelf());
    // The callback given to PlayCloseAnimation served that one play, so hiding the node later does
    // not call it again.
    EXPECT_EQ(Ends, 1);
}

TEST_F(SimpleUiAnimationTest, StartEffectsFireInEveryPlayAndLoopAlsoForASlaveThatWasStoppedEarly)
{
    Probe& master = Node(0, 1);
    Probe& slave = Node(0, 1);
    master.slaveAnimations = {&slave};
    master.onAnimationFinished = CountEnd();

    master.Play();
    RunFor(0.2);
    master.Stop();
    EXPECT_EQ(slave.Pose, 0);

    master.repeat = true;
    master.Play();
    RunFor(1.2);
    // One start comes from the stopped play, one from the second play and one from its loop at
    // 1.0. Neither the stop nor the loop counts as a finish, hence no end.
    EXPECT_EQ(slave.Starts, 3);
    EXPECT_NEAR(slave.Pose, 0.2, 0.02);
    EXPECT_EQ(Ends, 0);
}

TEST_F(SimpleUiAnimationTest, AnInstantNodeStartsAndEndsInTheFrameAfterItsDelay)
{
    Probe& node = Node(0.3f, 0);
    node.onAnimationFinished = CountEnd();
    node.Play();
    EXPECT_EQ(node.Pose, 0);
    // Overwrites the start pose that Play has just set, so that any later pose would show.
    node.Pose = -1;

    RunFor(0.2);
    EXPECT_EQ(node.Starts, 0);
    RunFor(0.2);
    EXPECT_EQ(node.Starts, 1);
    EXPECT_EQ(Ends, 1);
    EXPECT_EQ(node.Pose, -1) << "no pose after the start pose";
    EXPECT_FALSE(node.Playing());
}

TEST_F(SimpleUiAnimationTest, HidingDeactivatesTheTargetBetweenTheTwoFinishCallbacks)
{
    Probe& node = Node(0, 0.5f);
    std::vector<bool> activeAtCallback;
    const auto record = [&] { activeAtCallback.push_back(node.Object().IsActiveSelf()); };
    node.onAnimationFinished = {this, record};
    node.onAnimationFinishedOnce = {this, record};

    node.Hide();
    RunFor(0.6);
    // The lasting callback still sees the object active; the once-callback runs after the
    // deactivation.
    EXPECT_EQ(activeAtCallback, (std::vector{true, false}));
    EXPECT_EQ(node.Pose, 0);

    node.Show();
    RunFor(0.6);
    EXPECT_TRUE(node.Object().IsActiveSelf());
    EXPECT_EQ(activeAtCallback.size(), 3u) << "the once-callback was used up";
}

TEST_F(SimpleUiAnimationTest, AViewNeverWaitsForAnAnimationThatDoesNothing)
{
    auto& idle = Node<SimpleUiAnimation>(0, 0.1f);
    idle.PlayOpenAnimation(CountEnd());
    // No time has passed: without supportCoreViews the callback runs inside the call, so a waiting
    // view cannot hang.
    EXPECT_EQ(Ends, 1);
    EXPECT_FALSE(idle.Playing());

    idle.supportCoreViews = true;
    idle.PlayOpenAnimation(CountEnd());
    RunFor(0.2);
    EXPECT_EQ(Ends, 2);
}

TEST_F(SimpleUiAnimationTest, ItDrivesOnlyWhatItSupportsFromWhereTheTargetWas)
{
    using Support = SimpleUiAnimation::Support;
    SceneObject& card = SceneObject::Create("Card");
    // With autoStart the activation itself starts the play, so the card stays inactive until all
    // fields are set.
    card.SetActive(false);
    RectTransform::Of(card).SetAnchoredPosition({10, 20});
    auto& motion = card.AddComponent<SimpleUiAnimation>();
    motion.support = Support::PositionY | Support::ScaleY | Support::RotationZ | Support::Alpha;
    motion.distanceAbsolute = false;
    motion.distance = {500, 100};
    motion.scaleLocked = true;
    motion.scale = {2, 9};
    motion.rotationZ = 90;
    motion.canvasGroup = &card.AddComponent<CanvasGroup>();
    motion.alphaMultiplier = 0.5f;
    motion.normalizedDistanceCurveX = motion.normalizedDistanceCurveY = motion.normalizedScaleCurveX =
        motion.normalizedRotationCurveZ = motion.relAlphaCurve = AnimationCurve::Linear();
    motion.autoStart = true;

    card.SetActive(true);
    RunFor(1.1);
    // Only y is supported, so 20 + 100 = 120 while x stays at 10. The locked scale takes its x
    // value of 2 for both axes and ignores the 9.
    EXPECT_EQ(RectTransform::Of(card).AnchoredPosition(), Vector2(10, 120));
    EXPECT_EQ(card.LocalScale(), Vector3(2, 2, 1));
    EXPECT_NEAR(EulerAngles(card.Rotation()).z, 90, 0.01);
    EXPECT_EQ(motion.canvasGroup->Alpha(), 0.5f);

    motion.canvasGroup = nullptr;
    // Rewinding restores the position even though the alpha part has lost its target and logs an
    // error.
    motion.Rewind();
    EXPECT_EQ(RectTransform::Of(card).AnchoredPosition(), Vector2(10, 20));
    EXPECT_TRUE(TakeError("either needs an image or CanvasGroup"));
    motion.support = Support::None;
}

} // namespace Testing
