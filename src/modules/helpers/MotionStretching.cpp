/*
 * Stretches an object by how far a trailing point lags behind it. OnEnable puts the point on the
 * object; each LateUpdate then measures the lag, shapes the object by it, and moves the point
 * closer.
 */
#include "modules/helpers/MotionStretching.h"

#include "engine/render/DebugLines.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "modules/helpers/DebugHelper.h"
#include "modules/helpers/MathHelper.h"

namespace Zavrinto::Modules {

using namespace Engine;

namespace {

constexpr float RestDistance = 0.01f;
constexpr float GizmoRadius = 0.25f;
constexpr int GizmoSegments = 16;

} // namespace

void MotionStretching::DrawGizmos() const
{
    DebugHelper::DrawXZCircle(Object().Position(), GizmoRadius, GizmoSegments);
    DebugHelper::DrawXZCircle(_draggedPosition, GizmoRadius / 2, GizmoSegments);
    DebugLines::Draw(Object().Position(), _draggedPosition);
}

void MotionStretching::OnEnable()
{
    _draggedPosition = Object().Position();
}

void MotionStretching::OnDisable()
{
    Object().SetLocalPosition(Vector3(0));
    Object().SetLocalRotation(NoRotation);
    Object().SetLocalScale(Vector3(1));
    // Read after the local reset, which may have moved the object.
    _draggedPosition = Object().Position();
}

void MotionStretching::LateUpdate()
{
    const Vector3 position = Object().Position();
    StretchAlong(_draggedPosition - position);
    // Moved only after stretching, so the frame's shape comes from the lag before it is reduced.
    _draggedPosition = Lerp(_draggedPosition, position, MathHelper::GetDampingFactor(dampening, Time::DeltaTime()));
}

void MotionStretching::StretchAlong(Vector3 lag)
{
    const float distance = glm::length(lag);
    // So short a lag gives no dependable direction to look along.
    if (distance <= RestDistance) {
        Object().SetLocalScale(Vector3(1));
        return;
    }
    // With both scales at 2, a lag of 0.5 halves the width and doubles the length.
    Object().SetLocalScale({1 / (1 + distance * distanceSquashScale), 1, 1 + distance * distanceSquishScale});
    Object().SetRotation(LookRotation(lag));
    // Set after the parent's rotation, which would otherwise turn the child too. The object must
    // have a child.
    Object().Child(0).SetRotation(NoRotation);
}

} // namespace Zavrinto::Modules
