/*
 * Runs the animation views of the building panels against real clips and simulated time. Each test
 * wires a view by hand to its text or player, starts it and compares what is shown while the clip
 * runs with what is left after it. The clips carry an end event that reports back to the view,
 * which is how a view learns that it may go on.
 */
#include "engine/animation/AnimationPlayer.h"
#include "engine/ui/Text.h"
#include "game/features/building/view/BuildingMilestoneReachedAnimationView.h"
#include "game/features/building/view/ManagerAnimationHandler.h"
#include "game/features/building/view/ValueCountAnimationView.h"
#include "tests/game/support/UiTest.h"
#include "zavcore/localization/LocaKeys.h"
#include <fmt/format.h>

namespace Testing {

using namespace Engine;
using namespace Zavrinto;
using namespace Zavrinto::Game;

namespace {

class BuildingAnimationsTest : public UiTest {
protected:
    BuildingAnimationsTest() { StartUi(); }
};

TEST_F(BuildingAnimationsTest, MilestonesOfOneUpgradeAreCelebratedOneAfterAnotherWithTheirFactors)
{
    SceneObject& panel = SceneObject::Create("MilestoneReached");
    auto& view = panel.AddComponent<BuildingMilestoneReachedAnimationView>();
    view.productionBoostAmountText = &panel.CreateChild("Factor").AddComponent<Text>();
    view.animationComponent = &panel.AddComponent<AnimationPlayer>();
    std::vector<std::string> shown;
    // The text is noted before the view hears that the clip has ended, because from then on the
    // next factor may replace it.
    view.milestoneAnimation = AnimationClip("MilestoneReached")
                                  .LastAtLeast(0.5f)
                                  .EventAtEnd({this, [&] {
                                                   shown.push_back(view.productionBoostAmountText->GetText());
                                                   view.OnMilestoneAnimationFinished();
                                               }});

    for (const float factor : {1.5f, 2.0f, 3.0f})
        view.QueueAnimation(factor);
    // The three factors are queued at once but last 0.5 seconds each, so two have ended after 1
    // second and the third ends at 1.5.
    RunFor(1.0);
    EXPECT_EQ(shown, (std::vector<std::string>{"x1.5", "x2"}));
    RunFor(1.0);
    EXPECT_EQ(shown, (std::vector<std::string>{"x1.5", "x2", "x3"}));
}

TEST_F(BuildingAnimationsTest, ACountUpShowsWholeNumbersAndRoundsHalvesToEven)
{
    SceneObject& label = SceneObject::Create("Buff");
    auto& view = label.AddComponent<ValueCountAnimationView>();
    view.valueText = &label.AddComponent<Text>();
    view.SetLocaKey(Core::LocaKeys::Base::BuildingUpgradePanel::MilestoneReachedMultiplier);

    // 2.5 and 3.5 lie halfway and go to the even neighbours 2 and 4, while 1.25 simply rounds down
    // to 1.
    for (const auto& [value, counted] : {std::pair{2.5, "x2"}, {3.5, "x4"}, {1.25, "x1"}}) {
        // Start and target are equal, so the text changes through rounding alone: x2.5 stands
        // before the count and x2 after it.
        view.SetValues(value, value, true);
        EXPECT_EQ(view.valueText->GetText(), fmt::format("x{}", value)) << "the old value as it is";
        view.OnPlayValueCountAnimation(0.2f);
        // Outlasts the count of 0.2 seconds, so its final text is the one compared.
        RunFor(0.3);
        EXPECT_EQ(view.valueText->GetText(), counted);
    }
}

TEST_F(BuildingAnimationsTest, AManagerClipShowsAHiddenObjectForItsLengthAndCallsBackOnce)
{
    SceneObject& card = SceneObject::Create("ManagerCard");
    auto& handler = card.AddComponent<ManagerAnimationHandler>();
    handler.animationComponent = &card.AddComponent<AnimationPlayer>();
    // The card is hidden beforehand, so the handler has to activate it for the clip and hide it
    // again afterwards.
    card.SetActive(false);
    int ended = 0;
    const AnimationClip clip =
        AnimationClip("Appear").LastAtLeast(0.3f).EventAtEnd({this, [&] { handler.AnimationFinished(); }});

    handler.PlayQueued(clip, {this, [&] { ++ended; }});
    EXPECT_TRUE(card.IsActiveSelf());
    RunFor(0.5);
    EXPECT_FALSE(card.IsActiveSelf());
    EXPECT_EQ(ended, 1);
    // The callback is used up by the first end. A further finish without a clip must not call it
    // again.
    handler.AnimationFinished();
    EXPECT_EQ(ended, 1);
}

} // namespace

} // namespace Testing
