/*
 * Checks two views of a building: one that shows characters and smoke according to a status, and
 * one that works out the screen corners of a frame around it. The first is fed animators and
 * particle systems by hand, and their objects' active flags are compared. The second is measured
 * with an orthographic camera, so expected pixels follow from simple scaling.
 */
#include "game/features/building/view/BuildingView.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/features/building/view/BuildingVignetteEffectView.h"
#include "tests/zavcore/support/CoreTest.h"

namespace Testing {

using namespace Engine;
using namespace Zavrinto::Game;

namespace {

using BuildingViewTest = CoreTest;
using Status = BuildingView::CharacterAnimationStatus;

TEST_F(BuildingViewTest, CharactersShowOnlyInAStateOfTheirOwnAndSmokeOnlyAtWork)
{
    auto& view = SceneObject::Create("building_view_cafe").AddComponent<BuildingView>();
    SceneObject& graphic = SceneObject::Create("Graphic");
    auto& waiter = graphic.CreateChild("Waiter").AddComponent<Animator>();
    // The waiter has a state for both idling and working, the cook just for working. That is why
    // the cook disappears at Idle while the waiter stays.
    waiter.AddState("idle");
    waiter.AddState("work");
    auto& cook = graphic.CreateChild("Cook").AddComponent<Animator>();
    cook.AddState("work");
    auto& smoke = graphic.CreateChild("Smoke").AddComponent<ParticleSystem>();
    // The status is set while the view has no components yet, so it must be remembered and applied
    // when they arrive.
    view.SetCharacterStatus(Status::Work);
    view.SetAnimatedComponents({&waiter, &cook}, {&smoke});

    const auto shown = [&] {
        return std::vector{waiter.Object().IsActiveSelf(), cook.Object().IsActiveSelf(), smoke.Object().IsActiveSelf()};
    };
    EXPECT_EQ(shown(), (std::vector{true, true, true})) << "a status set before the graphic arrived";
    for (const auto& [status, expected] : {std::pair{Status::Hidden, std::vector{false, false, false}},
                                           {Status::Idle, std::vector{true, false, false}},
                                           {Status::Work, std::vector{true, true, true}}}) {
        view.SetCharacterStatus(status);
        EXPECT_EQ(shown(), expected) << "status " << static_cast<int>(status);
    }
    // Being active is not enough: the smoke must also play again after it was hidden.
    EXPECT_TRUE(smoke.IsPlaying());
}

TEST_F(BuildingViewTest, TheVignetteFramesABuildingWithATenthOfItsWidthOnEitherSide)
{
    auto& camera = SceneObject::Create("Camera").AddComponent<Camera>();
    camera.orthographic = true;
    camera.Object().SetPosition({0, 0, -10});
    // The orthographic size is half the visible height, so twice that many units span the height
    // of the picture.
    const float pixelsPerUnit = camera.PixelSize().y / (2 * camera.orthographicSize);
    auto& building =
        SceneObject::Create("Building").AddComponent<MeshRenderer>(Mesh::Cube(), Material::Create("Standard"));
    // Scales the cube to a width of exactly 100 pixels and leaves it one unit high.
    building.Object().SetLocalScale({100 / pixelsPerUnit, 1, 1});

    const auto corners = BuildingVignetteEffectView::GetBuildingScreenCorners(building, camera);
    const float middle = camera.PixelSize().x / 2;
    // Half of 100 pixels plus a tenth of the width is 50 + 10 = 60 on either side of the middle.
    EXPECT_NEAR(corners[0].x, middle - 60, 0.01f);
    EXPECT_NEAR(corners[2].x, middle + 60, 0.01f);
    // The height gets no margin, so it stays at one unit.
    EXPECT_NEAR(corners[1].y - corners[0].y, pixelsPerUnit, 0.01f);
    // Bottom left, top left, top right, bottom right.
    EXPECT_EQ(corners[1].x, corners[0].x);
    EXPECT_EQ(corners[3].x, corners[2].x);
    EXPECT_EQ(corners[2].y, corners[1].y);
    EXPECT_EQ(corners[3].y, corners[0].y);
}

} // namespace

} // namespace Testing
