#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "game/features/chest/view/ChestViewFactory.h"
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
    EXPECT_EQ(lid.LocalPosition().y, 0);

    chest.SetStateAnimationChange(RewardChestAnimationState::Open);
    RunFor(1);
    EXPECT_GT(lid.LocalPosition().y, 50);

    chest.SetJumpAnimationTrigger();
    RunFor(1);
    EXPECT_EQ(lid.LocalPosition().y, 0);
    EXPECT_EQ(graphic.LocalPosition(), Vector3(0, -200, 0));
}

} // namespace
} // namespace Zavrinto::Content
