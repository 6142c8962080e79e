#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/world/effects/FxPresenter.h"
#include "game/world/effects/Motions.h"
#include "game/world/effects/QuarterViewEffectHandler.h"
#include "game/world/effects/SetStencilMaskComponent.h"
#include "tests/game/support/EconomyTest.h"

namespace Zavrinto::Game {
namespace {

using namespace Engine;

struct Effects : Testing::EconomyTest {
    void Start(FxRegistration registration)
    {
        registration.EffectId = EffectsId::QuarterHighlightTile;
        registration.EffectTemplateReference = {"spark"};
        Assets::Instance().RegisterTemplate("spark", {"Spark", [](SceneObject&) {}});
        Context().BindShared(std::make_shared<FxCatalogue>(std::vector{registration}));
        Context().BindComponent<FxPresenter>();
        StartEconomy();
        Step(2);
    }

    void Spawn()
    {
        const auto note = [this](SceneObject& effect, FxEventType event) {
            last = &effect;
            events += "SDU"[static_cast<int>(event)];
        };
        Hub().Publish(
            FxMessages::SpawnFxMessage{.EffectId = EffectsId::QuarterHighlightTile, .FxEventAction = {this, note}});
    }

    Handle<SceneObject> last;
    std::string events;
};

TEST_F(Effects, AReleasedEffectLeavesNoTimerForItsNextUse)
{
    Start(
        {.StartPoolAmount = 1, .FxEvents = {{FxEventType::UpdateVisualState, 1}, {FxEventType::UpdateVisualState, 2}}});
    Spawn();
    Spawn();
    EXPECT_EQ(events, "S") << "the pool may not grow";
    Hub().Publish(FxMessages::ReleaseFxMessage{.EffectId = EffectsId::QuarterHighlightTile, .EffectObject = last});

    Spawn();
    RunFor(4);
    EXPECT_EQ(events, "SSUUD");
    EXPECT_FALSE(last->IsActiveSelf());
}

TEST_F(Effects, AQuartersHighlightIsLoadedOnDemandAndGoesBackWhenTheQuarterGoes)
{
    Start({.DestroyAfterTime = 0, .CanPoolAmountIncrease = true});
    SceneObject& quarter = SceneObject::Create("Quarter");
    quarter.AddComponent<QuarterViewEffectHandler>().ShowHighlightTileEffect(true);
    Step(2);
    quarter.GetComponent<QuarterViewEffectHandler>()->ShowHighlightTileEffect(true);
    Step(2);
    ASSERT_EQ(quarter.ChildCount(), 1);

    quarter.Destroy();
    Step();
    Spawn();
    Step(2);
    EXPECT_EQ(events, "S");
}

TEST_F(Effects, TheStencilMaskGivesBackTheSharedMaterial)
{
    SceneObject& cube = MeshRenderer::CreateCube();
    const Renderer& renderer = *cube.GetComponent<Renderer>();
    const MaterialPtr shared = renderer.SharedMaterial();
    auto& mask = cube.AddComponent<SetStencilMaskComponent>();
    mask.Init(Coroutines());
    mask.EnableStencilMask(1);
    mask.EnableStencilMask(2);
    RunFor(1.5);
    EXPECT_EQ(renderer.SharedMaterial()->GetInt("_StencilMask"), 4);
    RunFor(1);
    EXPECT_EQ(renderer.SharedMaterial(), shared);
}

TEST_F(Effects, ACraneTurnsAndThenRests)
{
    SceneObject& crane = SceneObject::Create("Crane");
    crane.AddComponent<RandomCraneRotation>();
    RunFor(3.1);
    const Quaternion turned = crane.Rotation();
    EXPECT_GT(glm::distance(crane.Forward(), Axis::Forward), 0.3f);
    RunFor(1.5);
    EXPECT_EQ(crane.Rotation(), turned);
}

} // namespace
} // namespace Zavrinto::Game
