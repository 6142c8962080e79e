#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

/// A box in its object's space. A wide, flat one serves as the ground.
class BoxCollider final : public Collider {
public:
    Vector3 center{0, 0, 0};
    Vector3 size{1, 1, 1};

    BoxCollider() = default;
    BoxCollider(Vector3 boxCenter, Vector3 boxSize) : center(boxCenter), size(boxSize) {}

    Bounds WorldBounds() const override;

protected:
    std::optional<Contact> Intersect(const Ray& ray) const override;
};

} // namespace Engine
