/*
 * World effects and small visual components are driven by game time, with checks on what they show
 * and what they give back. The effect tests build a catalogue and start the economy context, then
 * publish spawn and release messages and read the reported events as a string of letters. The
 * other tests attach one component to a fresh scene object, run the clock for a set time and
 * compare the transform, material or property block.
 */
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/time/Time.h"
#include "game/world/effects/FxPresenter.h"
#include "game/world/effects/KestroMaterialSetter.h"
#include "game/world/effects/Motions.h"
#include "game/world/effects/QuarterViewEffectHandler.h"
#include "game/world/effects/SetStencilMaskComponent.h"
#include "tests/game/support/EconomyTest.h"

namespace Zavrinto::Game {
namespace {

using namespace Engine;

// The fixture keeps what the spawn callback reports. Start has to come before Spawn, since it
// binds the presenter that answers the message.
struct Effects : Testing::EconomyTest {
    void Start(FxRegistration registration) { Start(std::vector{registration}); }

    /// Those without an id show the quarter's highlight.
    void Start(std::vector<FxRegistration> registrations)
    {
        for (FxRegistration& registration : registrations) {
            if (registration.EffectId == EffectsId{})
                registration.EffectId = EffectsId::QuarterHighlightTile;
            // Whatever the caller put in, each registration uses the one empty template registered
            // below.
            registration.EffectTemplateReference = {"spark"};
        }
        Assets::Instance().RegisterTemplate("spark", {"Spark", [](SceneObject&) {}});
        Context().BindShared(std::make_shared<FxCatalogue>(std::move(registrations)));
        Context().BindComponent<FxPresenter>();
        StartEconomy();
        Step(2);
    }

    void Spawn(EffectsId id = EffectsId::QuarterHighlightTile)
    {
        const auto note = [this](SceneObject& effect, FxEventType event) {
            // One letter is added per event by using the enum value as an index: 0 gives S, 1
            // gives D and 2 gives U. The order of FxEventType therefore has to match this string.
            last = &effect;
            events += "SDU"[static_cast<int>(event)];
        };
        Hub().Publish(FxMessages::SpawnFxMessage{.EffectId = id, .FxEventAction = {this, note}});
    }

    // The effect that reported the latest event, needed to release it and to check that it ends
    // inactive.
    Handle<SceneObject> last;
    std::string events;
};

TEST_F(Effects, AReleasedEffectLeavesNoTimerForItsNextUse)
{
    using enum FxEventType;
    // Timers that share a type with another, or with the end of the effect's life, are cancelled as well.
    const std::tuple<EffectsId, std::vector<FxEvent>, std::string> cases[] = {
        {EffectsId::QuarterHighlightTile, {{UpdateVisualState, 1}, {UpdateVisualState, 2}}, "SSUUD"},
        {EffectsId::MoveModeFloating, {{Destroyed, 1}}, "SSDD"},
    };
    std::vector<FxRegistration> registrations;
    for (const auto& [id, timedEvents, heard] : cases)
        registrations.push_back({.EffectId = id, .StartPoolAmount = 1, .FxEvents = timedEvents});
    Start(registrations);

    for (const auto& [id, timedEvents, heard] : cases) {
        events.clear();
        // The pool holds one effect, so the first spawn gives S and the second gives nothing.
        // After the release the third spawn gives another S, and only its own timers may follow.
        // For the first case that is U at 1 second, U at 2 seconds and D at the end: SSUUD. A
        // timer surviving from the first use would add a letter.
        Spawn(id);
        Spawn(id);
        EXPECT_EQ(events, "S") << "the pool may not grow";
        Hub().Publish(FxMessages::ReleaseFxMessage{.EffectId = id, .EffectObject = last});

        Spawn(id);
        RunFor(4);
        EXPECT_EQ(events, heard);
        EXPECT_FALSE(last->IsActiveSelf());
    }
}

TEST_F(Effects, AQuartersHighlightIsLoadedOnDemandAndGoesBackWhenTheQuarterGoes)
{
    Start({.DestroyAfterTime = 0, .CanPoolAmountIncrease = true});
    SceneObject& quarter = SceneObject::Create("Quarter");
    quarter.AddComponent<QuarterViewEffectHandler>().ShowHighlightTileEffect(true);
    Step(2);
    // Asking again while the highlight is shown must not add a second one, so the quarter still
    // has a single child.
    quarter.GetComponent<QuarterViewEffectHandler>()->ShowHighlightTileEffect(true);
    Step(2);
    ASSERT_EQ(quarter.ChildCount(), 1);

    // The highlight hangs under the quarter, and destroying a parent takes its children along. The
    // spawn that follows checks that an effect can still be handed out afterwards.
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
    // The arguments are seconds, and the second call replaces the first. At 1.5 seconds the first
    // call's single second is over, yet the mask still stands; at 2.5 seconds the second call's
    // time is over too and the renderer has the material it started with.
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
    // A distance of 0.3 between two unit vectors is an angle of about 17 degrees, so a tiny jitter
    // would not pass. The later check is for exact equality, as a resting crane must not move at
    // all.
    EXPECT_GT(glm::distance(crane.Forward(), Axis::Forward), 0.3f);
    RunFor(1.5);
    EXPECT_EQ(crane.Rotation(), turned);
}

TEST_F(Effects, AScrollingEffectWrapsItsDepthAndKeepsTheRest)
{
    SceneObject& mist = SceneObject::Create("Mist");
    mist.SetPosition({4, 5, -3});
    mist.AddComponent<FxMoveObject>().loop = 2;
    // The time left until game time 2.5 is split into ten equal frames, so the clock lands on that
    // value whatever it read before. With a loop of 2, the depth is then 2.5 - 2 = 0.5, and the
    // starting depth of -3 plays no part.
    const double frame = (2.5 - Time::GameTime()) / 10;
    RunFor(frame * 10, frame);
    EXPECT_NEAR(Time::GameTime(), 2.5, 1e-6);
    EXPECT_NEAR(mist.Position().z, 0.5f, 1e-4f);
    EXPECT_EQ(Vector2(mist.Position()), Vector2(4, 5));
}

TEST_F(Effects, AnObjectTakesItsOwnTexturesWithoutTouchingTheSharedMaterial)
{
    SceneObject& wall = MeshRenderer::CreateCube();
    const Renderer& renderer = *wall.GetComponent<Renderer>();
    auto& setter = wall.AddComponent<KestroMaterialSetter>();
    // Adding the component is enough to put a white occlusion texture in the block, before a map
    // has been set.
    EXPECT_EQ(renderer.propertyBlock.GetTexture("_AmbientOcclusionTex"), Texture::White());

    const TexturePtr bricks = Texture::Create(4, 4);
    const TexturePtr shade = Texture::Create(4, 4);
    setter.SetMainMap(bricks);
    setter.SetAmbientOcclusionMap(shade);
    EXPECT_EQ(renderer.propertyBlock.GetTexture("_MainTex"), bricks);
    EXPECT_EQ(renderer.propertyBlock.GetTexture("_AmbientOcclusionTex"), shade);
    // The maps go into this renderer's property block. Written to the shared material, they would
    // show on other objects that use it.
    EXPECT_NE(renderer.SharedMaterial()->MainTexture(), bricks);
}

} // namespace
} // namespace Zavrinto::Game
