/*
 * Holds an area as a list of rectangles and derives the border of their union by toggling the four
 * sides of each, so that stretches shared by two neighbours cancel out. Questions about points go
 * to the rectangles and see a new one at once, while those about edges see only what the last
 * ComputeOutline left. Finding the way in, pushing circles off the edges and rating their position
 * build on these two lists.
 */
#include "game/world/geometry/Outline.h"

#include "engine/math/Random.h"

namespace Zavrinto::Game {

namespace Packing {

using Engine::Vector2;

void Outline::AddRectangle(Vector2 min, Vector2 max)
{
    const AARectangle added(min, max);
    for (const AARectangle& existing : _insideArea) {
        if (existing.Intersects(added))
            throw std::invalid_argument("Rectangles are overlapping: " + added.ToString() + " || " +
                                        existing.ToString());
    }
    // Added only after the check, so a throw leaves the area as it was.
    _insideArea.push_back(added);
}

float Outline::CalcTotalArea() const
{
    float area = 0;
    for (const AARectangle& rectangle : _insideArea)
        area += rectangle.CalcArea();
    return area;
}

void Outline::ComputeOutline()
{
    // Toggling the same sides onto an old outline would cancel it, so each run starts empty.
    _outerEdges.clear();
    for (const AARectangle& rectangle : _insideArea) {
        // Rectangles from x = 0 to 4 and 4 to 8 of equal height share the side at x = 4. It
        // vanishes, and six edges remain.
        for (int side = 0; side < 4; ++side)
            ToggleEdge(rectangle.GetEdge(side));
    }
}

std::vector<Vector2> Outline::GetOuterEdges() const
{
    std::vector<Vector2> ends;
    // A span of no length at the edge's end yields the end point.
    for (const AAEdge& edge : _outerEdges)
        ends.insert(ends.end(), {edge.Point, edge.Span(edge.End(), edge.End()).Point});
    return ends;
}

AAEdge Outline::GetClosestEdge(Vector2 point) const
{
    if (_outerEdges.empty())
        return {};
    return std::ranges::min(_outerEdges, {}, [point](const AAEdge& edge) { return edge.CalcDistanceSquared(point); });
}

Vector2 Outline::GetRandomInsidePoint() const
{
    return _insideArea.at(Engine::Random::Shared().Range(0, static_cast<int>(_insideArea.size())))
        .GetRandomInsidePoint();
}

bool Outline::IsPointInsideRects(Vector2 point, float inflate) const
{
    return std::ranges::any_of(_insideArea,
                               [&](const AARectangle& rectangle) { return rectangle.ContainsPoint(point, inflate); });
}

bool Outline::FindShortestPosAndDistanceToMovePointInside(Vector2 center, float& closestDist,
                                                          Vector2& closestDistDir) const
{
    bool found = false;
    for (const AARectangle& rectangle : _insideArea) {
        Vector2 direction;
        if (const float distance = rectangle.SquaredMinDistance(center, direction); distance < closestDist) {
            closestDist = distance;
            closestDistDir = direction;
            found = true;
        }
    }
    // Inside, a rectangle gives 0 or less, which beats the positive distances of the others, so
    // the answer is false although both outputs were written.
    return found && closestDist > 0;
}

float Outline::CalcErrorValue(const Disc& circle) const
{
    constexpr float Penalty = 1000;
    float outside = 10'000'000;
    Vector2 direction;
    FindShortestPosAndDistanceToMovePointInside(circle.Center, outside, direction);
    const Disc shrunk{circle.Center, circle.Radius * 0.98f};
    const auto crossings =
        std::ranges::count_if(_outerEdges, [&](const AAEdge& edge) { return edge.Intersects(shrunk); });
    // The distance is squared: a centre 2 outside costs 4000, and each crossed edge 1000 more.
    // Shrinking the radius lets a circle touch an edge for free.
    return Penalty * std::max(outside, 0.0f) + Penalty * static_cast<float>(crossings);
}

bool Outline::IsCircleIntersectingWithBoundary(const Disc& candidate) const
{
    // The second test catches a circle that lies wholly outside and so meets no edge.
    return std::ranges::any_of(_outerEdges, [&](const AAEdge& edge) { return edge.Intersects(candidate); }) ||
           !IsPointInsideRects(candidate.Center);
}

Disc Outline::PushOut(const Disc& circle, float radiusOffset, bool checkOutside) const
{
    Disc pushed = circle;
    // Each push starts from the result of the one before, so the order of the edges matters.
    for (const AAEdge& edge : _outerEdges) {
        pushed = edge.PushOut(pushed, radiusOffset);
        if (checkOutside && !IsPointInsideRects(pushed.Center))
            return circle;
    }
    return pushed;
}

void Outline::ToggleEdge(AAEdge edge)
{
    // Runs backwards, so that erasing here and appending at the end leave the edges still to be
    // visited in place.
    for (auto i = std::ssize(_outerEdges) - 1; i >= 0; --i) {
        const AAEdge other = _outerEdges[i];
        if (other.Axis != edge.Axis || !Approximately(other.Point[edge.Across()], edge.Point[edge.Across()]))
            continue;
        const bool same = Approximately(other.Start(), edge.Start()) && Approximately(other.Length, edge.Length);
        if (!same && (edge.End() <= other.Start() || other.End() <= edge.Start()))
            continue;

        _outerEdges.erase(_outerEdges.begin() + i);
        if (same)
            return;
        if (edge.Start() <= other.Start() && edge.End() >= other.End()) {
            // An edge 0 to 10 over one from 3 to 5 splits: 5 to 10 is toggled by itself, and the
            // loop goes on with 0 to 3.
            ToggleEdge(edge.Span(other.End(), edge.End()));
            edge = edge.Span(edge.Start(), other.Start());
            // That may have shortened the list.
            i = std::min(i, std::ssize(_outerEdges));
        } else if (edge.Start() >= other.Start() && edge.End() <= other.End()) {
            // An edge 3 to 5 within one from 0 to 10 leaves 0 to 3 and 5 to 10, with the normal of
            // the longer one.
            _outerEdges.push_back(other.Span(other.Start(), edge.Start()));
            _outerEdges.push_back(other.Span(edge.End(), other.End()));
            return;
        } else if (edge.Start() > other.Start()) {
            // With 0 to 6 in the outline and 4 to 9 added, 0 to 4 stays and 6 to 9 goes on.
            _outerEdges.push_back(other.Span(other.Start(), edge.Start()));
            edge = edge.Span(other.End(), edge.End());
        } else {
            _outerEdges.push_back(other.Span(edge.End(), other.End()));
            edge = edge.Span(edge.Start(), other.Start());
        }
    }
    _outerEdges.push_back(edge);
}

} // namespace Packing

} // namespace Zavrinto::Game
