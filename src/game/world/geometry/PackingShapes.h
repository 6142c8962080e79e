#pragma once

#include "engine/math/Geometry.h"

#include <string>

namespace Zavrinto::Game {

namespace Packing {

inline constexpr float Epsilon = 0.0001f;

/// A circle without a payload.
struct Disc {
    Engine::Vector2 Center;
    float Radius = 0;

    float CalcArea() const { return glm::pi<float>() * Radius * Radius; }
    bool ContainsPoint(Engine::Vector2 point) const;
    /// How deep the two reach into each other.
    float CalcOverlap(const Disc& candidate) const;
    bool IsIntersecting(const Disc& candidate, float skin) const;
    /// Moved just far enough for the point to lie on its rim.
    Disc MoveAwayFrom(Engine::Vector2 point) const;
    std::string ToString() const;
};

/// The direction that an edge runs in.
enum class Axis { X, Y };

struct AAEdge {
    AAEdge() = default;
    /// Throws for a negative length.
    AAEdge(Engine::Vector2 point, Engine::Vector2 normal, float length, Packing::Axis axis);

    /// The lower or left end.
    Engine::Vector2 Point;
    /// Points into the area.
    Engine::Vector2 Normal;
    float Length = 0;
    Packing::Axis Axis = Axis::X;

    /// The component of a vector along the edge, and across it.
    int Along() const { return Axis == Axis::X ? 0 : 1; }
    int Across() const { return 1 - Along(); }
    float Start() const { return Point[Along()]; }
    float End() const { return Start() + Length; }
    /// The stretch of this edge's line between two coordinates.
    AAEdge Span(float from, float to) const;
    Engine::Vector2 ClosestPoint(Engine::Vector2 p) const;

    float CalcDistanceSquared(Engine::Vector2 p) const;
    /// Further from the edge, on whichever side it is.
    Engine::Vector2 PushAway(Engine::Vector2 p, float distance) const;
    bool Intersects(const Disc& circle) const;
    /// Into the area; a circle whose centre is on the outer side stays.
    Disc PushOut(const Disc& circle, float radiusOffset) const;
};

struct AARectangle {
    /// Throws when the corners are the wrong way round.
    AARectangle(Engine::Vector2 min, Engine::Vector2 max);

    Engine::Vector2 Min;
    Engine::Vector2 Max;

    /// Touching doesn't count.
    bool Intersects(const AARectangle& rect) const;
    /// Left, top, right, bottom.
    AAEdge GetEdge(int num) const;
    Engine::Vector2 CalcCenter() const { return (Min + Max) / 2.0f; }
    float CalcArea() const { return (Max.x - Min.x) * (Max.y - Min.y); }
    bool ContainsPoint(Engine::Vector2 point, float inflate) const;
    /// Negative inside. `direction` leads to the rectangle.
    float SquaredMinDistance(Engine::Vector2 center, Engine::Vector2& direction) const;
    Engine::Vector2 GetRandomInsidePoint() const;
    std::string ToString() const;
};

} // namespace Packing

} // namespace Zavrinto::Game
