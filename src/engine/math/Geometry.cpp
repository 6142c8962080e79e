/*
 * Implements the rotations, movement helpers and shape tests declared in the header. Directions
 * too short to normalize become an exact zero vector, which the rotation functions compare against
 * to fall back to no rotation or another axis. Rectangles leave out their upper edges, while boxes
 * include their faces.
 */
#include "engine/math/Geometry.h"

#include <glm/gtx/euler_angles.hpp>

namespace Engine {
namespace {

constexpr float MinLength = 1e-5f;

template <class V>
V UnitOrZero(V vector)
{
    const float length = glm::length(vector);
    return length > MinLength ? vector / length : V(0);
}

} // namespace

Quaternion Euler(float x, float y, float z)
{
    // The rightmost factor acts first. EulerAngles extracts in the matching order, so the two must
    // change together.
    return AngleAxis(y, Axis::Up) * AngleAxis(x, Axis::Right) * AngleAxis(z, Axis::Forward);
}

Quaternion Euler(Vector3 degrees)
{
    return Euler(degrees.x, degrees.y, degrees.z);
}

Vector3 EulerAngles(Quaternion rotation)
{
    Vector3 radians;
    glm::extractEulerAngleYXZ(glm::mat4_cast(rotation), radians.y, radians.x, radians.z);
    // -90 becomes 270. Adding 360 first also keeps a tiny negative angle from ending up as 360
    // itself: the sum rounds to 360, and mod makes that 0.
    return glm::mod(glm::degrees(radians) + 360.0f, 360.0f);
}

Quaternion AngleAxis(float degrees, Vector3 axis)
{
    const Vector3 unit = Normalized(axis);
    return unit == Vector3(0) ? NoRotation : glm::angleAxis(glm::radians(degrees), unit);
}

Quaternion LookRotation(Vector3 forward, Vector3 up)
{
    const Vector3 z = Normalized(forward);
    if (z == Vector3(0))
        return NoRotation;
    Vector3 x = Normalized(glm::cross(up, z));
    // Here `up` is zero or parallel to z, so another x is needed. Looking straight up gives x =
    // (1, 0, 0). Near the x axis, removing z from Right would leave almost nothing, so the cross
    // product with Up takes over.
    if (x == Vector3(0))
        x = std::abs(z.x) < 0.9f ? Normalized(Axis::Right - z * z.x) : Normalized(glm::cross(Axis::Up, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Matrix4x4 Trs(Vector3 position, Quaternion rotation, Vector3 scale)
{
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // The columns are the rotated axes, scaled, and then the position: a point is scaled first,
    // then turned, then moved.
    return {Vector4(axes[0] * scale.x, 0), Vector4(axes[1] * scale.y, 0), Vector4(axes[2] * scale.z, 0),
            Vector4(position, 1)};
}

Vector2 Normalized(Vector2 vector)
{
    return UnitOrZero(vector);
}

Vector3 Normalized(Vector3 vector)
{
    return UnitOrZero(vector);
}

Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance)
{
    const float distance = glm::distance(current, target);
    // A step that reaches the target returns it exactly. The test for 0 prevents a division by
    // zero when maxDistance is negative.
    return distance <= maxDistance || distance == 0 ? target : current + (target - current) * (maxDistance / distance);
}

Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float deltaTime)
{
    // The exact solution of a critically damped spring over one frame.
    const float frequency = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-frequency * deltaTime);
    const Vector2 offset = current - target;
    const Vector2 drift = (velocity + offset * frequency) * deltaTime;
    const Vector2 nextOffset = (offset + drift) * decay;
    // The offset has changed sides, so the target was passed within this frame; stopping there
    // prevents a swing back.
    if (glm::dot(offset, nextOffset) < 0) {
        velocity = {};
        return target;
    }
    // The derivative of the position formula at the end of the frame, which the next call starts
    // from.
    velocity = (velocity - drift * frequency) * decay;
    return target + nextOffset;
}

bool Rect::Contains(Vector2 point) const
{
    // Rectangles side by side don't share their common edge: from 0 with a width of 10, x = 0 is
    // inside and x = 10 is not.
    return point.x >= X && point.x < X + Width && point.y >= Y && point.y < Y + Height;
}

bool Rect::Overlaps(const Rect& other) const
{
    return other.X < X + Width && X < other.X + other.Width && other.Y < Y + Height && Y < other.Y + other.Height;
}

Rect Rect::Intersection(const Rect& other) const
{
    const Vector2 min = glm::max(Min(), other.Min());
    // Raising the upper corner to at least `min` avoids a negative size: 0 to 10 against 15 to 20
    // gives a width of 0 at 15.
    return FromMinMax(min, glm::max(min, glm::min(Max(), other.Max())));
}

bool Bounds::Contains(Vector3 point) const
{
    return glm::all(glm::lessThanEqual(glm::abs(point - Center), Extents()));
}

bool Bounds::Intersects(const Bounds& other) const
{
    // Boxes meet when, on each axis, their centres are no further apart than both half sizes
    // together; touching counts.
    return glm::all(glm::lessThanEqual(glm::abs(other.Center - Center), Extents() + other.Extents()));
}

Vector3 Bounds::ClosestPoint(Vector3 point) const
{
    // A point inside the box comes back unchanged.
    return glm::min(glm::max(point, Min()), Max());
}

// Even a box of zero size keeps its Center in the result, so gathering points should start from
// one of them.
void Bounds::Encapsulate(Vector3 point)
{
    *this = FromMinMax(glm::min(Min(), point), glm::max(Max(), point));
}

void Bounds::Encapsulate(const Bounds& other)
{
    *this = FromMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

Bounds Bounds::Transformed(const Matrix4x4& matrix) const
{
    Vector3 size;
    for (int axis = 0; axis < 3; ++axis)
        size += glm::abs(Vector3(matrix[axis])) * Size[axis];
    return {Vector3(matrix * Vector4(Center, 1)), size};
}

Plane Plane::Through(Vector3 point, Vector3 normal)
{
    const Vector3 unit = Normalized(normal);
    // Through (5, 3, 1) with normal (0, 2, 0) gives the unit normal (0, 1, 0) and a Distance of
    // -3.
    return {unit, -glm::dot(unit, point)};
}

std::optional<float> Plane::Raycast(const Ray& ray) const
{
    const float approach = glm::dot(Normal, ray.Direction);
    if (std::abs(approach) < 1e-7f)
        return std::nullopt;
    // Counted in lengths of Direction, which need not be 1, so ray.GetPoint(distance) lies on the
    // plane. From a height of 5 straight down to a plane at 3, this is -2 / -1 = 2.
    const float distance = -GetDistanceToPoint(ray.Origin) / approach;
    return distance >= 0 ? std::optional(distance) : std::nullopt;
}

} // namespace Engine
