#pragma once

#include "game/world/geometry/Outline.h"

namespace Zavrinto::Game {

namespace Packing {

template <class T>
struct Circle : Disc {
    /// Heavier circles end up further along the gravity.
    float Weight = 0;
    T Data;
};

/// Seats circles in an area. Add rectangles, call ComputeOutline, add circles, Solve, and read GetInsertedCircles.
template <class T>
class CircleBinPacker {
public:
    virtual ~CircleBinPacker() = default;

    const Packing::Outline& Outline() const { return _outline; }
    void AddRectangle(Engine::Vector2 min, Engine::Vector2 max) { _outline.AddRectangle(min, max); }
    void ComputeOutline() { _outline.ComputeOutline(); }
    void AddCircle(Engine::Vector2 center, float radius, float weight, T data)
    {
        _circles.push_back({{center, radius}, weight, std::move(data)});
    }
    void ClearAreaDefinition() { _outline.ClearAreaDefinition(); }

    void ClearCircles()
    {
        _circles.clear();
        _insertedCircles.clear();
    }

    void Clear()
    {
        ClearAreaDefinition();
        ClearCircles();
    }

    virtual void Solve(Engine::Vector2 gravity) = 0;
    const std::vector<Circle<T>>& GetInsertedCircles() const { return _insertedCircles; }

protected:
    std::vector<Circle<T>> _circles;
    std::vector<Circle<T>> _insertedCircles;
    Packing::Outline _outline;
};

} // namespace Packing

} // namespace Zavrinto::Game
