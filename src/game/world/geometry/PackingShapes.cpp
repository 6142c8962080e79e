/*
 * Supplies the geometry of the packing: discs, edges parallel to an axis, and rectangles made of
 * such edges. The edge code serves both directions by indexing vectors with Along and Across, and
 * its distance, crossing and push tests all start from the closest point on the edge. Moves return
 * a changed copy and leave the original alone. A rectangle's edges carry normals that point into
 * it, and by these a push knows which side is the area.
 */
#include "game/world/geometry/PackingShapes.h"

#include "engine/math/Random.h"

#include <fmt/format.h>

namespace Zavrinto::Game {

namespace Packing {

using Engine::Random;
using Engine::Vector2;

namespace {

float Squared(Vector2 vector)
{
    return glm::dot(vector, vector);
}

std::string Pair(Vector2 vector)
{
    return fmt::format("({:.1f}, {:.1f})", vector.x, vector.y);
}

} // namespace

bool Disc::ContainsPoint(Vector2 point) const
{
    return Squared(Center - point) <= Radius * Radius;
}

float Disc::CalcOverlap(const Disc& candidate) const
{
    return std::max(0.0f, Radius + candidate.Radius - glm::distance(Center, candidate.Center));
}

bool Disc::IsIntersecting(const Disc& candidate, float skin) const
{
    const float reach = Radius + candidate.Radius + skin;
    // Epsilon keeps circles that only just touch from counting.
    return Squared(candidate.Center - Center) + Epsilon < reach * reach;
}

Disc Disc::MoveAwayFrom(Vector2 point) const
{
    // One nudge only: a circle too small to be moved by it would be nudged for ever.
    const Vector2 center = Center == point ? Center + Random::Shared().InsideUnitCircle() * Radius : Center;
    const Vector2 away = center - point;
    const float distance = glm::length(away);
    // Nothing to do when the point is on the rim or outside; a centre still on the point gives no
    // direction to divide by.
    if (distance >= Radius || Squared(away) <= std::numeric_limits<float>::denorm_min())
        return {center, Radius};
    // With radius 3 and the point 1 from the centre, the centre moves 2 further away.
    return {center + away / distance * (Radius - distance), Radius};
}

std::string Disc::ToString() const
{
    return fmt::format("Circle(c={} r={})", Pair(Center), Radius);
}

AAEdge::AAEdge(Vector2 point, Vector2 normal, float length, Packing::Axis axis)
    : Point(point), Normal(normal), Length(length), Axis(axis)
{
    if (length < 0)
        throw std::invalid_argument("Negative length is not allowed");
}

// Takes coordinates on the axis, not offsets: on an edge that starts at 2, Span(5, 9) runs from 5
// to 9. The constructor throws if `to` is below `from`.
AAEdge AAEdge::Span(float from, float to) const
{
    Vector2 start = Point;
    start[Along()] = from;
    return {start, Normal, to - from, Axis};
}

Vector2 AAEdge::ClosestPoint(Vector2 p) const
{
    Vector2 closest = Point;
    closest[Along()] = std::clamp(p[Along()], Start(), End());
    return closest;
}

float AAEdge::CalcDistanceSquared(Vector2 p) const
{
    return Squared(p - ClosestPoint(p));
}

Vector2 AAEdge::PushAway(Vector2 p, float distance) const
{
    // Beyond the ends the way leads off the nearest end, so it can be slanted.
    if (p[Along()] < Start() || p[Along()] > End())
        return p + Engine::Normalized(p - ClosestPoint(p)) * distance;
    // A point exactly on the line goes to the lower side.
    p[Across()] += p[Across()] > Point[Across()] ? distance : -distance;
    return p;
}

bool AAEdge::Intersects(const Disc& circle) const
{
    // A circle that just touches the edge counts, as the rim belongs to the disc.
    return circle.ContainsPoint(ClosestPoint(circle.Center));
}

Disc AAEdge::PushOut(const Disc& circle, float radiusOffset) const
{
    const float reach = circle.Radius + radiusOffset;
    const Vector2 closest = ClosestPoint(circle.Center);
    // The distance from the edge's line, positive on the area's side.
    const float depth = glm::dot(circle.Center - closest, Normal);
    if (depth > reach || depth < 0)
        return circle;
    // Past an end, the circle only has to clear the corner.
    if (closest[Along()] != circle.Center[Along()])
        return circle.MoveAwayFrom(closest);
    // For an edge at x = 0 with normal (1, 0), a circle of radius 2 at (0.5, 3) goes to (2, 3).
    return {closest + Normal * reach, reach};
}

AARectangle::AARectangle(Vector2 min, Vector2 max) : Min(min), Max(max)
{
    // Written as a negation so that a coordinate that is not a number throws too.
    if (!(min.x <= max.x && min.y <= max.y))
        throw std::invalid_argument("Invalid AARect, min must be smaller/equal than max");
}

bool AARectangle::Intersects(const AARectangle& rect) const
{
    return glm::all(glm::lessThan(Min + Epsilon, rect.Max)) && glm::all(glm::lessThan(rect.Min + Epsilon, Max));
}

AAEdge AARectangle::GetEdge(int num) const
{
    const Vector2 size = Max - Min;
    switch (num) {
    case 0: return {Min, {1, 0}, size.y, Axis::Y};
    case 1: return {{Min.x, Max.y}, {0, -1}, size.x, Axis::X};
    case 2: return {{Max.x, Min.y}, {-1, 0}, size.y, Axis::Y};
    case 3: return {Min, {0, 1}, size.x, Axis::X};
    default: throw std::out_of_range("Edge number must be >= 0 and <4");
    }
}

bool AARectangle::ContainsPoint(Vector2 point, float inflate) const
{
    return glm::all(glm::lessThanEqual(Min - inflate, point)) && glm::all(glm::lessThanEqual(point, Max + inflate));
}

float AARectangle::SquaredMinDistance(Vector2 center, Vector2& direction) const
{
    direction = glm::clamp(center, Min, Max) - center;
    if (direction != Vector2(0))
        return Squared(direction);
    // In a rectangle of 10 by 4 at the origin, the point (3, 1) is 1 from the nearest side, so the
    // result is -1.
    const Vector2 margins = glm::min(center - Min, Max - center);
    const float nearest = std::min(margins.x, margins.y);
    return -nearest * nearest;
}

Vector2 AARectangle::GetRandomInsidePoint() const
{
    return {Random::Shared().Range(Min.x, Max.x), Random::Shared().Range(Min.y, Max.y)};
}

std::string AARectangle::ToString() const
{
    return Pair(Min) + " - " + Pair(Max);
}

} // namespace Packing

} // namespace Zavrinto::Game
