/*
 * Derives six inward-facing planes from a view-projection matrix and tests boxes against them.
 */
#include "engine/render/Frustum.h"

namespace Engine {

Frustum Frustum::FromMatrix(const Matrix4x4& viewProjection)
{
    const Matrix4x4 rows = glm::transpose(viewProjection);
    Frustum frustum;
    for (int side = 0; side < 6; ++side) {
        // Clip space keeps -w <= x <= w: side 0 is row 3 plus row 0, for x >= -w, and side 1 is
        // row 3 minus row 0, for x <= w. Sides 2 to 5 do the same for y and z.
        const Vector4 plane = side % 2 == 0 ? rows[3] + rows[side / 2] : rows[3] - rows[side / 2];
        const float length = glm::length(Vector3(plane));
        // Dividing by the normal's length makes plane distances true world distances.
        frustum.Planes[side] = {Vector3(plane) / length, plane.w / length};
    }
    return frustum;
}

bool Frustum::Intersects(const Bounds& bounds) const
{
    const Vector3 extents = glm::abs(bounds.Extents());
    return std::ranges::all_of(Planes, [&](const Plane& plane) {
        // Tests the corner farthest along the normal, so a box is rejected only when it lies
        // wholly behind one plane.
        return plane.GetDistanceToPoint(bounds.Center) + glm::dot(extents, glm::abs(plane.Normal)) >= 0;
    });
}

} // namespace Engine
