/*
 * Checks the moving parts of chest opening: the animator states of a chest graphic, and the flight
 * of a reward item that is reused before it has landed. Both tests build their scene objects by
 * hand under a shown element and then let time run, reading positions and flags at chosen moments.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/Tweens.h"
#include "engine/assets/Assets.h"
#include "engine/ui/RectTransform.h"
#include "game/features/chest/view/ChestViewFactory.h"
#include "game/features/chest/view/OpenChestFlyItemView.h"
#include "game/features/chest/view/RewardChestAnimatorView.h"
#include "tests/content/support/ViewTest.h"

namespace Zavrinto::Content {
namespace {

using namespace Engine;
using namespace Game;

using ChestGraphicsTest = Testing::ViewTest;

TEST_F(ChestGraphicsTest, AChestShakesOpensAndShutsAsItJumpsAway)
{
    StartViews();
    SceneObject& slot = Show(Element("Slot")).CreateChild("ChestView");
    SceneObject& graphic =
        Assets::Instance().Load<Template>(ChestViewFactory::GetTemplatePath("lootbox.gold"))->Instantiate(slot);
    auto& chest = *graphic.GetComponent<RewardChestAnimatorView>();
    const SceneObject& lid = *graphic.Find("Body/Lid");

    chest.SetData({0, -200, 0}, Vector3(1.5f));
    chest.Show();
    chest.SetStateAnimationChange(RewardChestAnimationState::Shake);
    RunFor(0.5);
    EXPECT_TRUE(chest.chestAnimator->GetCurrentStateInfo().IsName("Shake"));
    // Shaking must leave the lid itself at rest; only Open lifts it.
    EXPECT_EQ(lid.LocalPosition().y, 0);

    chest.SetStateAnimationChange(RewardChestAnimationState::Open);
    RunFor(1);
    EXPECT_GT(lid.LocalPosition().y, 50);

    chest.SetJumpAnimationTrigger();
    RunFor(1);
    // The jump trigger also has to shut the lid and leave the graphic at the position given to
    // SetData, or a reused chest would start out open or misplaced.
    EXPECT_EQ(lid.LocalPosition().y, 0);
    EXPECT_EQ(graphic.LocalPosition(), Vector3(0, -200, 0));
}

TEST_F(ChestGraphicsTest, AFlyItemTakenForTheNextChestLeavesItsUnfinishedFlightBehind)
{
    StartViews();
    SceneObject& stage = Show(Element("Stage"));
    SceneObject& target = stage.CreateChild("Target");
    SceneObject& item = stage.CreateChild("Item");
    auto& view = item.AddComponent<OpenChestFlyItemView>();
    view.rootTransform = &RectTransform::Of(item);
    view.endEffect = &item.CreateChild("Sparks");
    // As the open-chest popup sends its items off.
    const auto flyOff = [&] {
        view.SetData(target, {0, -300});
        view.Show();
        view.StartFly(1);
        // EndFly hangs on the end of the tween, so a tween left over from an earlier flight could
        // end the new one too soon.
        Tweens::Jump(item, target.Position(), 50, 1, 1).OnComplete({&view, &OpenChestFlyItemView::EndFly});
    };

    flyOff();
    RunFor(0.5);
    flyOff();
    // The first flight would have ended at 1.0 s, the second started at 0.5 s and ends at 1.5 s.
    // This check is at 1.2 s, between the two ends, so a leftover completion would show here. The
    // next one, at 1.7 s, is past both.
    RunFor(0.7);
    EXPECT_TRUE(view.IsInFlyTransition());
    EXPECT_FALSE(view.endEffect->IsActiveSelf());
    RunFor(0.5);
    EXPECT_FALSE(view.IsInFlyTransition());
    EXPECT_TRUE(view.endEffect->IsActiveSelf());
}

} // namespace
} // namespace Zavrinto::Content
