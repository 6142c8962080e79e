/*
 * Answers scene-wide ray casts by trying each registered collider in turn. Both queries share
 * ForEachHit, which filters by layer before the costlier shape test and passes each hit to a
 * callback.
 */
#include "engine/physics/Physics.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"

namespace Engine::Physics {

namespace {

template <class Visit>
void ForEachHit(const Ray& ray, float maxDistance, std::uint32_t layerMask, Visit visit)
{
    // The map runs in ascending instance id, which makes the order of visits repeatable.
    for (const auto& [id, collider] : Global<EnabledColliders>().ByInstanceId) {
        if ((Layers::Mask(collider->Object().Layer()) & layerMask) == 0)
            continue;
        if (const auto hit = collider->Raycast(ray, maxDistance))
            visit(*hit);
    }
}

} // namespace

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask)
{
    std::optional<RaycastHit> nearest;
    ForEachHit(ray, maxDistance, layerMask, [&](const RaycastHit& hit) {
        // The strict comparison lets the lowest instance id win a tie.
        if (!nearest || hit.Distance < nearest->Distance)
            nearest = hit;
    });
    return nearest;
}

std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, std::uint32_t layerMask)
{
    std::vector<RaycastHit> hits;
    ForEachHit(ray, maxDistance, layerMask, [&](const RaycastHit& hit) { hits.push_back(hit); });
    // Stable, so hits at equal distances stay in instance id order.
    std::ranges::stable_sort(hits, {}, &RaycastHit::Distance);
    return hits;
}

} // namespace Engine::Physics
