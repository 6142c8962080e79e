/*
 * Starts from the targets the caller assigned and shortens the longest ways by swapping targets in
 * pairs. Each pass sorts the objects by the length of their way and goes from the longest down,
 * offering each a swap with those before it. It stops after a pass without a swap. The swapped
 * targets stay in the list, so another Solve goes on from them until Clear.
 */
#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/math/Geometry.h"

namespace Zavrinto::Game {

/// Lets objects swap their target points until, roughly, the longest way is as short as it can be.
template <class T>
class PointGroupDistanceMinimizer {
public:
    void Clear() { _positionObjects.clear(); }

    void AddPoint(T obj, Engine::Vector2 position, Engine::Vector2 assignment)
    {
        _positionObjects.push_back({std::move(obj), position, assignment, _positionObjects.size()});
    }

    /// Each object's target. Makes one pass for every four objects at most.
    Engine::OrderedMap<T, Engine::Vector2> Solve()
    {
        // With fewer than four objects there is no pass, and each keeps its first target.
        for (std::size_t pass = 0; pass < _positionObjects.size() / 4; ++pass) {
            std::ranges::sort(_positionObjects, DistanceComparer);
            bool swapped = false;
            for (std::size_t far = _positionObjects.size() - 1; far > 0; --far)
                swapped |= SwapWithBestPartner(far);
            if (!swapped)
                break;
        }

        Engine::OrderedMap<T, Engine::Vector2> results;
        for (const PositionObject& object : _positionObjects)
            results.insert_or_assign(object.Obj, object.CurrentAssignment);
        return results;
    }

private:
    struct PositionObject {
        T Obj;
        Engine::Vector2 Position;
        Engine::Vector2 CurrentAssignment;
        std::size_t Index;

        float SqDistanceTo(Engine::Vector2 target) const { return glm::dot(target - Position, target - Position); }
        float CurrentSqDistance() const { return SqDistanceTo(CurrentAssignment); }
    };

    static bool DistanceComparer(const PositionObject& a, const PositionObject& b)
    {
        // The index settles equal distances, so that the order doesn't depend on the sort.
        return std::pair(a.CurrentSqDistance(), a.Index) < std::pair(b.CurrentSqDistance(), b.Index);
    }

    bool SwapWithBestPartner(std::size_t index)
    {
        PositionObject& far = _positionObjects[index];
        PositionObject* partner = nullptr;
        float best = far.CurrentSqDistance();
        while (index-- > 0) {
            PositionObject& near = _positionObjects[index];
            // An object at 0 with target 10 and one at 8 with target 5 would swap: the longer way,
            // squared, drops from 100 to 25.
            const float longer =
                std::max(far.SqDistanceTo(near.CurrentAssignment), near.SqDistanceTo(far.CurrentAssignment));
            // Earlier swaps in this pass may have upset the sorting, so the shorter way is checked
            // again.
            if (near.CurrentSqDistance() <= far.CurrentSqDistance() && longer < best) {
                best = longer;
                partner = &near;
            }
        }
        if (partner)
            std::swap(far.CurrentAssignment, partner->CurrentAssignment);
        return partner != nullptr;
    }

    std::vector<PositionObject> _positionObjects;
};

} // namespace Zavrinto::Game
