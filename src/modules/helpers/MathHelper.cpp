/*
 * Small calculations on vectors, segments, rectangles and random ranges that keep no state of
 * their own. Rectangle hits are built on the segment test, which is built on the 2D cross product.
 */
#include "modules/helpers/MathHelper.h"

#include "engine/math/Random.h"

namespace Zavrinto::Modules {

using namespace Engine;

namespace {

float Cross(Vector2 a, Vector2 b)
{
    return a.x * b.y - a.y * b.x;
}

/// False also for the infinities and NaNs that parallel segments give.
bool IsOnSegment(float fraction)
{
    return fraction >= 0 && fraction <= 1;
}

} // namespace

float MathHelper::GetDampingFactor(float dampening, float deltaTime)
{
    // The share left over shrinks exponentially, so two half steps leave as much as one whole
    // step. A dampening of 10 over 0.1 seconds gives about 0.63.
    return dampening < 0 ? 1 : 1 - std::exp(-dampening * deltaTime);
}

float MathHelper::PointDistance(const Ray& ray, Vector3 point)
{
    return glm::length(glm::cross(ray.Direction, point - ray.Origin));
}

std::optional<Vector2> MathHelper::LineLineIntersection(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4)
{
    const Vector2 first = p2 - p1;
    const Vector2 second = p4 - p3;
    // Both fractions share a divisor, which is 0 for parallel segments. For (0,0)-(2,2) and
    // (0,2)-(2,0) each is -4 / -8 = 0.5, so they meet at (1,1).
    const float alongSecond = Cross(first, p1 - p3) / Cross(first, second);
    const float alongFirst = Cross(second, p1 - p3) / Cross(first, second);
    if (!IsOnSegment(alongSecond) || !IsOnSegment(alongFirst))
        return std::nullopt;
    return p1 + first * alongFirst;
}

std::optional<Vector2> MathHelper::LineRectIntersection(Vector2 p1, Vector2 p2, const Rect& rect)
{
    const Vector2 topLeft{rect.Min().x, rect.Max().y};
    const Vector2 bottomRight{rect.Max().x, rect.Min().y};
    const std::pair<Vector2, Vector2> edges[] = {
        {rect.Min(), topLeft}, {bottomRight, rect.Max()}, {topLeft, rect.Max()}, {rect.Min(), bottomRight}};
    // A segment that lies wholly inside touches no edge and gives nothing.
    for (const auto& [from, to] : edges) {
        if (const auto hit = LineLineIntersection(p1, p2, from, to))
            return hit;
    }
    return std::nullopt;
}

float VectorExtensions::SqrDistance(Vector2 a, Vector2 b)
{
    // Without the square root, so compare it with squared distances.
    return glm::dot(a - b, a - b);
}

Rect RectUtils::ToRect(const Bounds& bounds)
{
    return {bounds.Min().x, bounds.Min().z, bounds.Size.x, bounds.Size.z};
}

Rect RectUtils::Encapsulate(const Rect& rect, float x, float y)
{
    // Grows just enough to take in the point; one already inside changes nothing.
    return Rect::FromMinMax(glm::min(rect.Min(), Vector2(x, y)), glm::max(rect.Max(), Vector2(x, y)));
}

float RandomRange::Value() const
{
    return Random::Shared().Range(MinValue, MaxValue);
}

} // namespace Zavrinto::Modules
