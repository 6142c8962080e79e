/*
 * Checks animation clips, both played directly and run as states of an animator whose transitions
 * depend on triggers and parameters. The fixture puts a player and an animator on one object with
 * a child, and the clips change these or raise events. Time moves on when a test runs frames, and
 * event callbacks append letters to a shared string. Its final text thus shows which events were
 * raised, how often and in what order.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/UiAnimated.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/engine/support/TestEngine.h"

namespace Testing {

namespace {

using namespace Engine;

class ClipTest : public EngineTest {
protected:
    // Quarter-second frames are exact in binary, so event times such as 0.5 fall right on a frame.
    void Pass(double seconds) { RunFor(seconds, 0.25); }
    bool IsIn(const char* state) const { return animator.GetCurrentStateInfo().IsName(state); }
    Callback<> Note(char mark)
    {
        return {this, [this, mark] { calls += mark; }};
    }

    SceneObject& object = SceneObject::Create("View");
    SceneObject& sparkle = object.CreateChild("Sparkle");
    AnimationPlayer& player = object.AddComponent<AnimationPlayer>();
    Animator& animator = object.AddComponent<Animator>();
    std::string calls;
};

TEST_F(ClipTest, ClipSetsValuesSwitchesObjectsAndRaisesEventsOnce)
{
    auto& group = object.AddComponent<CanvasGroup>();
    player.AddClip(AnimationClip("Pop")
                       .Track(Animated::Alpha(group), {{0, 0}, {1, 1, Ease::Linear}})
                       .ShowBetween(sparkle, 0.25f, 0.75f)
                       .EventAtEnd(Note('z'))
                       .Event(0, Note('a')));
    player.Play("Pop");
    // Playing applies the values of time 0 before any frame has run: alpha is 0, and the child is
    // hidden because its window opens at 0.25 s.
    EXPECT_EQ(group.Alpha(), 0);
    EXPECT_FALSE(sparkle.IsActiveSelf());
    Pass(0.5);
    EXPECT_FLOAT_EQ(group.Alpha(), 0.5f);
    EXPECT_TRUE(sparkle.IsActiveSelf());
    Pass(2);
    EXPECT_FALSE(sparkle.IsActiveSelf());
    EXPECT_FALSE(player.IsPlaying());
    // Events follow their times, not the order they were added in: z was added first but belongs
    // to the end.
    EXPECT_EQ(calls, "az");

    player.Play("Typo");
    EXPECT_TRUE(TakeError("Typo"));
}

TEST_F(ClipTest, AnEndEventMayQueueReplaceOrDeactivate)
{
    // Queues the clip again from within its own last event until three letters are noted. A run
    // takes 0.5 s, so three fill the 1.5 s below.
    const auto queueAgain = [&] {
        calls += 'q';
        if (calls.size() < 3)
            player.PlayQueued("Milestone");
    };
    player.AddClip(AnimationClip("Milestone").Event(0.5f, {this, queueAgain}));
    player.PlayQueued("Milestone");
    EXPECT_TRUE(player.IsPlaying());
    Pass(1.5);
    EXPECT_EQ(calls, "qqq");

    const AnimationClip loop = AnimationClip("Loop").Event(0.5f, Note('l')).Loop();
    // The event at 0.25 s replaces the very clip that raised it, so the end event never comes. The
    // loop then notes l at 0.75 s and 1.25 s.
    player.Play(AnimationClip("Start").Event(0.25f, {this, [&] { player.Play(loop); }}).EventAtEnd(Note('!')));
    Pass(1.25);
    EXPECT_EQ(calls, "qqqll");

    player.Play(AnimationClip("Leave").Event(0.25f, {this, [&] { object.SetActive(false); }}));
    // Deactivating the object drops this queued clip along with the playing one, so nothing
    // resumes afterwards.
    player.PlayQueued(loop);
    Pass(0.5);
    object.SetActive(true);
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(ClipTest, TriggersWaitForATransitionAndApplyAtTheNextUpdate)
{
    animator.AddState("Empty").When(If::Trigger("Reset")).GoTo("Enter", If::Trigger("Enter"));
    animator.AddState(AnimationClip("Enter").LastAtLeast(1)).Then("Idle");
    animator.AddState("Idle").GoTo("Open", If::Trigger("Click"));
    animator.AddState(AnimationClip("Open").Event(0.5f, Note('o'))).Then("Idle");

    // All three are set before any update, and each stays pending until a transition takes it.
    // Click therefore waits out the second spent in Enter, then opens once and is used up.
    for (const char* trigger : {"Reset", "Enter", "Click"})
        animator.SetTrigger(Animator::StringToHash(trigger));
    EXPECT_TRUE(IsIn("Empty"));
    Pass(1);
    EXPECT_TRUE(IsIn("Enter"));
    // The clip has no tracks or events, so its length comes from the minimum alone.
    EXPECT_EQ(animator.GetCurrentStateInfo().Length, 1);
    Pass(4);
    EXPECT_TRUE(IsIn("Idle"));
    EXPECT_EQ(calls, "o");
}

TEST_F(ClipTest, AStandingConditionEntersOnceAndAgainAfterBeingDisabled)
{
    animator.AddState("Closed").When(If::Equals("State", 0));
    animator.AddState(AnimationClip("Opening").Event(0.5f, Note('o'))).When(If::Equals("State", 2)).Then("Open");
    animator.AddState("Open");
    animator.AddState(AnimationClip("Jump").Event(0, Note('j'))).When(If::Trigger("Jump"));

    // The value stays at 2 while Open is current, yet Opening is not entered again until the
    // object has been disabled.
    animator.SetInteger("State", 2);
    Pass(3);
    EXPECT_TRUE(IsIn("Open"));
    // Disabling discards this pending trigger, so no j is noted, but lets the standing condition
    // count anew, which gives the second o.
    animator.SetTrigger("Jump");
    object.SetActive(false);
    object.SetActive(true);
    Pass(3);
    EXPECT_EQ(calls, "oo");
}

TEST_F(ClipTest, AnAnimatorAtRestStillHearsParametersAndNewWays)
{
    animator.AddState("Rest").GoTo("Busy", If::Equals("Work", 1));
    animator.AddState("Busy");
    Pass(1);
    EXPECT_TRUE(IsIn("Rest"));

    animator.SetInteger("Work", 1);
    Pass(0.5);
    EXPECT_TRUE(IsIn("Busy"));
    // Work is already 1 here, so the new transition must be noticed without a parameter changing.
    animator.AddState("Away").When(If::Equals("Work", 1));
    Pass(0.5);
    EXPECT_TRUE(IsIn("Away"));
}

TEST_F(ClipTest, StatesBlendFromWhereTheyAreAndRebindUndoesThem)
{
    animator.AddState("Rest");
    animator.AddState(AnimationClip("Big").To(Animated::Scale(object), 5, 1, Ease::Linear).Hide(sparkle))
        .When(If::True("IsActive"));
    animator.AddState(AnimationClip("Small").To(Animated::Scale(object), 0, 1, Ease::Linear));

    animator.SetBool("IsActive", true);
    Pass(0.5);
    // Big has taken the scale from 1 to 3, half way to 5. Small starts from that 3, and half way
    // to 0 leaves 1.5.
    animator.Play("Small");
    Pass(0.5);
    EXPECT_FLOAT_EQ(object.LocalScale().x, 1.5f);

    animator.Rebind();
    Pass(1);
    EXPECT_TRUE(IsIn("Rest"));
    EXPECT_EQ(object.LocalScale().x, 1);
    EXPECT_TRUE(sparkle.IsActiveSelf());
}

} // namespace

} // namespace Testing
