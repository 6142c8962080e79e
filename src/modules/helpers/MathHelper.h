#pragma once

#include "engine/math/Geometry.h"

namespace Zavrinto::Modules {

namespace MathHelper {

/// The blend weight that smooths alike at any frame rate; 1, no smoothing, for a negative dampening.
float GetDampingFactor(float dampening, float deltaTime);
/// From the ray's whole line, for a direction of length 1.
float PointDistance(const Engine::Ray& ray, Engine::Vector3 point);
/// Where the segments p1-p2 and p3-p4 meet, their ends included; nothing for parallel ones.
std::optional<Engine::Vector2> LineLineIntersection(Engine::Vector2 p1, Engine::Vector2 p2, Engine::Vector2 p3,
                                                    Engine::Vector2 p4);
/// The hit with the left, right, top or bottom edge, preferred in this order and not by distance.
std::optional<Engine::Vector2> LineRectIntersection(Engine::Vector2 p1, Engine::Vector2 p2, const Engine::Rect& rect);

} // namespace MathHelper

namespace VectorExtensions {

float SqrDistance(Engine::Vector2 a, Engine::Vector2 b);

} // namespace VectorExtensions

namespace RectUtils {

/// The box's footprint, with z as y.
Engine::Rect ToRect(const Engine::Bounds& bounds);
Engine::Rect Encapsulate(const Engine::Rect& rect, float x, float y);

} // namespace RectUtils

struct RandomRange {
    float MinValue = 0;
    float MaxValue = 0;

    /// A new draw each time, both ends included.
    float Value() const;
};

} // namespace Zavrinto::Modules
