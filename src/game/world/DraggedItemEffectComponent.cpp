/*
 * Keeps a point in world space that trails the object, and poses the object each frame from the
 * gap between them. A gap tilts and squashes it; once the gap has closed it stands upright, and
 * may switch itself off after a cooldown. Disabling restores the neutral local transform.
 */
#include "game/world/DraggedItemEffectComponent.h"

#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "modules/helpers/MathHelper.h"

namespace Zavrinto::Game {

using namespace Engine;

namespace {

constexpr float RestingDistance = 0.01f;
constexpr float FlatAngle = 90;

} // namespace

void DraggedItemEffectComponent::SetDisableWhenTargetIsReached(bool disable)
{
    _disableWhenTargetIsReached = disable;
    // Restarts the cooldown, so time spent at rest before this call doesn't count.
    _lastActiveTime = Time::GameTime();
}

void DraggedItemEffectComponent::OnEnable()
{
    _lastActiveTime = Time::GameTime();
    // Starting the point at the object avoids a tilt from a position left over from earlier.
    _draggedPosition = Object().Position();
}

void DraggedItemEffectComponent::OnDisable()
{
    Object().SetLocalPosition(Vector3(0));
    Object().SetLocalRotation(NoRotation);
    Object().SetLocalScale(Vector3(1));
}

void DraggedItemEffectComponent::LateUpdate()
{
    const Vector3 position = Object().Position();
    const Vector3 lag = _draggedPosition - position;
    const float distance = glm::length(lag);
    if (distance >= RestingDistance) {
        _lastActiveTime = Time::GameTime();
        // With the default settings a lag of 0.2 gives atan(10 * 0.1), which is 45 degrees; atan
        // keeps the tilt below 90.
        const float tilt = std::atan(distanceToAngleMultiplier * std::max(distance - cutoffBias, 0.0f));
        // This axis is horizontal and at right angles to the lag.
        Pose(glm::degrees(tilt), {lag.z, 0, -lag.x});
    } else if (_disableWhenTargetIsReached && Time::GameTime() - _lastActiveTime > disablingCooldown) {
        SetEnabled(false);
        return;
    } else {
        Pose(0, Axis::Right);
    }
    _draggedPosition =
        Lerp(_draggedPosition, position, Modules::MathHelper::GetDampingFactor(dampening, Time::DeltaTime()));
}

void DraggedItemEffectComponent::Pose(float degrees, Vector3 axis)
{
    SceneObject& object = Object();
    const float height = squishyCurve.Evaluate(degrees / FlatAngle);
    // Keeps the volume: a height of 0.25 gives a width of 2, and 2 * 2 * 0.25 is 1. The curve has
    // to stay above 0.
    const float width = std::sqrt(1 / height);
    object.SetLocalScale((resetScale ? Vector3(1) : object.LocalScale()) * Vector3(width, height, width));
    object.SetRotation(AngleAxis(degrees, axis) * (object.Parent() ? object.Parent()->Rotation() : NoRotation));
}

} // namespace Zavrinto::Game
