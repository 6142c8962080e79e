#pragma once

#include "engine/math/Geometry.h"

#include <array>

namespace Engine {

/// The six planes around what a camera sees, facing inwards.
struct Frustum {
    std::array<Plane, 6> Planes;

    static Frustum FromMatrix(const Matrix4x4& viewProjection);
    /// May also be true for a box just off a corner.
    bool Intersects(const Bounds& bounds) const;
};

} // namespace Engine
