#pragma once

#include "engine/math/Numbers.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>

namespace Engine {

// Left-handed: x right, y up, z forward. Angles are degrees.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Vector3Int = glm::ivec3;
using Quaternion = glm::quat;
using Matrix4x4 = glm::mat4;

namespace Axis {
inline const Vector3 Right{1, 0, 0};
inline const Vector3 Up{0, 1, 0};
inline const Vector3 Forward{0, 0, 1};
} // namespace Axis

inline const Quaternion NoRotation{1, 0, 0, 0};

/// Turns about z, then x, then y.
Quaternion Euler(float x, float y, float z);
Quaternion Euler(Vector3 degrees);
/// Each angle in [0, 360).
Vector3 EulerAngles(Quaternion rotation);
Quaternion AngleAxis(float degrees, Vector3 axis);
/// Turns z to `forward`; no rotation for a zero vector.
Quaternion LookRotation(Vector3 forward, Vector3 up = Axis::Up);
Matrix4x4 Trs(Vector3 position, Quaternion rotation, Vector3 scale);

/// Zero for a vector too short to have a direction.
Vector2 Normalized(Vector2 vector);
Vector3 Normalized(Vector3 vector);
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance);
/// A critically damped approach that never overshoots; `velocity` carries over between frames.
Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float deltaTime);

/// An axis-aligned rectangle, counted from its lower left corner.
struct Rect {
    float X = 0;
    float Y = 0;
    float Width = 0;
    float Height = 0;

    static Rect FromMinMax(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    Vector2 Min() const { return {X, Y}; }
    Vector2 Max() const { return {X + Width, Y + Height}; }
    Vector2 Size() const { return {Width, Height}; }
    Vector2 Center() const { return {X + Width / 2, Y + Height / 2}; }
    bool Contains(Vector2 point) const;
    bool Overlaps(const Rect& other) const;
    /// Of zero size where they don't overlap.
    Rect Intersection(const Rect& other) const;

    bool operator==(const Rect&) const = default;
};

struct Ray {
    Vector3 Origin;
    Vector3 Direction{0, 0, 1};

    Vector3 GetPoint(float distance) const { return Origin + Direction * distance; }
};

/// An axis-aligned box.
struct Bounds {
    Vector3 Center;
    Vector3 Size;

    static Bounds FromMinMax(Vector3 min, Vector3 max) { return {(min + max) / 2.0f, max - min}; }
    Vector3 Extents() const { return Size / 2.0f; }
    Vector3 Min() const { return Center - Extents(); }
    Vector3 Max() const { return Center + Extents(); }
    bool Contains(Vector3 point) const;
    bool Intersects(const Bounds& other) const;
    Vector3 ClosestPoint(Vector3 point) const;
    void Encapsulate(Vector3 point);
    void Encapsulate(const Bounds& other);
    /// The box around this one after it has been transformed.
    Bounds Transformed(const Matrix4x4& matrix) const;

    bool operator==(const Bounds&) const = default;
};

/// The points p with dot(Normal, p) + Distance = 0.
struct Plane {
    Vector3 Normal{0, 1, 0};
    float Distance = 0;

    static Plane Through(Vector3 point, Vector3 normal);
    float GetDistanceToPoint(Vector3 point) const { return glm::dot(Normal, point) + Distance; }
    /// How far along the ray it is hit; nothing when parallel or behind.
    std::optional<float> Raycast(const Ray& ray) const;
};

} // namespace Engine
