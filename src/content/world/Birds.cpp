#include "content/world/Birds.h"

#include "content/kit/MeshObjects.h"
#include "content/kit/Palette.h"
#include "content/world/QuarterStage.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "game/world/effects/Motions.h"

namespace Zavrinto::Content::Birds {

using namespace Engine;
using namespace Game;

namespace {

// Radians a second; each bird turns with it, so as to face the way it flies.
constexpr float CircleSpeed = 0.35f;

void DrawGull(Pen origin)
{
    const Pen pen = origin.Scaled(1.7f);
    for (const float side : {-1.0f, 1.0f}) {
        const Vector3 root(0, 0, 0.45f);
        const Vector3 tip(1.3f * side, 0.3f, -0.35f);
        const Vector3 back(0, 0, -0.25f);
        // Both faces, as a wing is seen from below as well as from above.
        pen.Polygon({root, tip, back}, Palette::White);
        pen.Polygon({root, back, tip}, Palette::Foam);
    }
}

void AddGull(SceneObject& flock, Vector2 centre, float range, float height)
{
    SceneObject& gull = flock.CreateChild("Gull");
    gull.SetPosition({centre.x + range, height, centre.y});
    // Circling towards +z from +x means turning left; start facing along the circle where it is now.
    const float angle = static_cast<float>(Time::GameTime()) * CircleSpeed;
    gull.SetRotation(Euler(0, -glm::degrees(angle), 0));

    auto& circle = gull.AddComponent<FxSinRotation>();
    circle.speed = CircleSpeed;
    circle.range = range;
    // The circle's middle lies where x and z are equal.
    circle.offset = (centre.x + centre.y) / 2;
    auto& turn = gull.AddComponent<SimpleRotate>();
    turn.rotationAxis = -Axis::Up;
    turn.rotationSpeed = glm::degrees(CircleSpeed);

    AddMesh(gull, "gull", DrawGull).shadowCastingMode = ShadowCastingMode::Off;
}

} // namespace

void AddTo(SceneObject& root, const QuarterStage& stage)
{
    const Vector2 centre = stage.ParkBlocks.empty()
                               ? stage.BlockArea(stage.BuildingBlocks[stage.BuildingBlocks.size() / 2]).Center()
                               : stage.BlockArea(stage.ParkBlocks.front()).Center();
    SceneObject& flock = root.CreateChild("Gulls");
    AddGull(flock, centre, 11, 17);
    AddGull(flock, centre, 14, 18.5f);
}

} // namespace Zavrinto::Content::Birds
