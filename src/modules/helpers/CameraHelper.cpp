/*
 * Measures an object's bounds and moves a camera until they fill its view. The camera starts at a
 * fixed distance on its own axis, and each iteration then projects the box, measures how far it
 * reaches across the viewport and corrects the position. The result is approached, not solved, so
 * more iterations fit better.
 */
#include "modules/helpers/CameraHelper.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "modules/helpers/ObjectPreviewBounds.h"

namespace Zavrinto::Modules::CameraHelper {

using namespace Engine;

namespace {

constexpr float SidewaysStep = 0.45f;
constexpr int BoxCorners = 8;

template <class T>
std::optional<Bounds> MergeBoundsOf(const SceneObject& object, Bounds (T::*boundsOf)() const)
{
    // Stays empty when no component is found, which lets the caller fall back; starting from a
    // default box would pull in the world's origin.
    std::optional<Bounds> merged;
    for (const T* component : object.GetComponentsInChildren<T>()) {
        const Bounds bounds = (component->*boundsOf)();
        if (merged)
            merged->Encapsulate(bounds);
        else
            merged = bounds;
    }
    return merged;
}

/// Around the box's corners in viewport space.
Bounds CalcViewBounds(const Camera& camera, const Bounds& bounds)
{
    Bounds view{camera.WorldToViewportPoint(bounds.Min()), Vector3(0)};
    for (int corner = 1; corner < BoxCorners; ++corner) {
        // The bits of the index pick the sides: 5 is binary 101, so x and z are at the maximum and
        // y at the minimum. Corner 0 already seeded the box.
        const Vector3 side(corner & 1, corner >> 1 & 1, corner >> 2 & 1);
        view.Encapsulate(camera.WorldToViewportPoint(bounds.Min() + bounds.Size * side));
    }
    return view;
}

void StepTowardsFit(Camera& camera, const Bounds& bounds)
{
    const Bounds view = CalcViewBounds(camera, bounds);
    // The farthest extent measured from the opposite screen edge: 1 touches an edge, more
    // overshoots, and less leaves a margin.
    const float reach = std::max({view.Max().x, 1 - view.Min().x, view.Max().y, 1 - view.Min().y});
    // The negated test also stops on a NaN reach, which would otherwise end up in the camera's
    // position.
    if (!(reach > 0))
        return;

    SceneObject& eye = camera.Object();
    const float depth = view.Center.z;
    // Zero once the box is centred; otherwise the camera shifts towards the box's side of the
    // view.
    const Vector2 sideways = (Vector2(view.Center) - 0.5f) * SidewaysStep * camera.Aspect() * depth;
    // At depth 10, a reach of 1.2 moves the camera back by 4 and a reach of 0.75 moves it forward
    // by 5.
    eye.SetPosition(eye.Position() + eye.Forward() * ((1 - reach) * depth * 2) + eye.Up() * sideways.y +
                    eye.Right() * sideways.x);
}

} // namespace

Bounds GetMergedBounds(const SceneObject& object)
{
    if (const auto authored = MergeBoundsOf(object, &ObjectPreviewBounds::GetWorldSpaceBounds))
        return *authored;
    return MergeBoundsOf(object, &MeshRenderer::WorldBounds).value_or(Bounds{object.Position(), Vector3(0)});
}

Bounds MoveCameraToMatchBounds(Camera& camera, const Bounds& bounds, int iterations)
{
    // Planes at 1 and 101 start the camera 51 away from the box's centre, in front of it. With no
    // iterations it stays there.
    const float middleDistance = (camera.nearClipPlane + camera.farClipPlane) / 2;
    camera.Object().SetPosition(bounds.Center - camera.Object().Forward() * middleDistance);
    for (int iteration = 0; iteration < iterations; ++iteration)
        StepTowardsFit(camera, bounds);
    return bounds;
}

Bounds MoveCameraToMatchBounds(Camera& camera, const SceneObject& object, int iterations)
{
    return MoveCameraToMatchBounds(camera, GetMergedBounds(object), iterations);
}

} // namespace Zavrinto::Modules::CameraHelper
