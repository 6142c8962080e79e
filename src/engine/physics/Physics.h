#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"

#include <map>
#include <vector>

/// Ray casts against the enabled colliders of every scene.
namespace Engine::Physics {

inline constexpr std::uint32_t DefaultRaycastLayers = ~Layers::Mask(Layers::IgnoreRaycast);

/// A Global in which colliders list themselves.
struct EnabledColliders {
    std::map<int, Collider*> ByInstanceId;
};

/// The nearest hit.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = UnlimitedDistance,
                                  std::uint32_t layerMask = DefaultRaycastLayers);
/// Every hit, the nearest first.
std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = UnlimitedDistance,
                                   std::uint32_t layerMask = DefaultRaycastLayers);

} // namespace Engine::Physics
