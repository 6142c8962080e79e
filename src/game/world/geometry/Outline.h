#pragma once

#include "game/world/geometry/PackingShapes.h"

#include <vector>

namespace Zavrinto::Game {

namespace Packing {

/// An area of rectangles that don't overlap, and the edges around their union.
class Outline {
public:
    /// Throws when it overlaps an earlier one.
    void AddRectangle(Engine::Vector2 min, Engine::Vector2 max);
    bool HasRectanglesDefined() const { return !_insideArea.empty(); }
    float CalcTotalArea() const;
    void ClearAreaDefinition() { *this = {}; }
    /// Call it after the last rectangle, before anything that uses the edges.
    void ComputeOutline();

    /// Each edge's start and end.
    std::vector<Engine::Vector2> GetOuterEdges() const;
    /// Of length 0 when there is none.
    AAEdge GetClosestEdge(Engine::Vector2 point) const;
    /// Every rectangle is as likely as any other, whatever its size.
    Engine::Vector2 GetRandomInsidePoint() const;
    bool IsPointInsideRects(Engine::Vector2 point, float inflate = 0) const;
    /// True when the point is outside and nearer than `closestDist`, which is squared; both then tell the way in.
    bool FindShortestPosAndDistanceToMovePointInside(Engine::Vector2 center, float& closestDist,
                                                     Engine::Vector2& closestDistDir) const;
    /// The penalty for lying outside or across an edge.
    float CalcErrorValue(const Disc& circle) const;
    bool IsCircleIntersectingWithBoundary(const Disc& candidate) const;
    /// With `checkOutside`, a push that would leave the area undoes them all.
    Disc PushOut(const Disc& circle, float radiusOffset = 0, bool checkOutside = false) const;

    static bool Approximately(float x1, float x2) { return std::abs(x1 - x2) <= Epsilon; }

private:
    /// Adds the edge, except where the outline has it already: there both vanish.
    void ToggleEdge(AAEdge edge);

    std::vector<AARectangle> _insideArea;
    std::vector<AAEdge> _outerEdges;
};

} // namespace Packing

} // namespace Zavrinto::Game
