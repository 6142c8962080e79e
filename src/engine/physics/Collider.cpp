/*
 * Keeps the global EnabledColliders registry in step with which colliders are enabled, and holds
 * the ray arithmetic that shapes share. Raycast normalizes the ray, leaves the geometry to the
 * virtual Intersect and turns the contact into a world-space hit. PassThrough clips a ray against
 * a box, for implementations of Intersect to build on.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Physics.h"
#include "engine/runtime/Runtime.h"

namespace Engine {

std::optional<RaycastHit> Collider::Raycast(const Ray& ray, float maxDistance)
{
    const Ray unit{ray.Origin, Normalized(ray.Direction)};
    if (!IsActiveAndEnabled() || unit.Direction == Vector3(0))
        return std::nullopt;
    const std::optional<Contact> contact = Intersect(unit);
    // Written as a negation so that a NaN distance is rejected too.
    if (!contact || !(contact->Distance <= maxDistance))
        return std::nullopt;
    return RaycastHit{this, unit.GetPoint(contact->Distance), contact->Normal, contact->Distance};
}

void Collider::OnEnable()
{
    Global<Physics::EnabledColliders>().ByInstanceId.emplace(InstanceId(), this);
}

void Collider::OnDisable()
{
    if (auto* colliders = TryGlobal<Physics::EnabledColliders>())
        colliders->ByInstanceId.erase(InstanceId());
}

std::optional<Collider::Passage> Collider::PassThrough(const Ray& ray, const Bounds& box)
{
    Passage passage{-UnlimitedDistance, UnlimitedDistance};
    for (int axis = 0; axis < 3; ++axis) {
        const float toCenter = box.Center[axis] - ray.Origin[axis];
        const float extent = std::abs(box.Size[axis]) / 2;
        const float speed = ray.Direction[axis];
        // A ray parallel to this pair of faces never crosses them, and dividing by its speed would
        // be meaningless.
        if (speed == 0) {
            if (std::abs(toCenter) > extent)
                return std::nullopt;
            continue;
        }
        // With the centre 5 ahead, an extent of 1 and a speed of 2, the ray enters at 2 and leaves
        // at 3.
        const float enter = (toCenter - std::copysign(extent, speed)) / speed;
        if (enter > passage.Enter) {
            passage.Enter = enter;
            passage.EntryNormal = Vector3(0);
            passage.EntryNormal[axis] = -std::copysign(1.0f, speed);
        }
        passage.Leave = std::min(passage.Leave, (toCenter + std::copysign(extent, speed)) / speed);
    }
    // An axis left before another is entered means a miss; a negative Leave puts the box behind
    // the origin.
    return passage.Enter <= passage.Leave && passage.Leave >= 0 ? std::optional(passage) : std::nullopt;
}

} // namespace Engine
