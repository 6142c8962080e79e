/*
 * Works on a copy of the added circles in a fixed number of rounds. Each round pushes circles off
 * one another and off the edges; at intervals the badly seated ones try random seats, and swapped
 * centres carry weight along the gravity. The closing rounds only push, so that what the swaps and
 * the inflation left can settle. The steps share the list of inserted circles, whose order changes
 * on the way. The outline has to be computed before Solve, as without edges only the centres are
 * kept inside.
 */
#pragma once

#include "engine/math/Random.h"
#include "game/world/geometry/CircleBinPacker.h"

#include <ranges>
#include <set>

namespace Zavrinto::Game {

namespace Packing {

/// Packs by letting the circles push each other: inflated at first so that they spread, then at their true size.
template <class T>
class CircleBinPackingPhysics final : public CircleBinPacker<T> {
public:
    static constexpr int MaxShufflePlacementAttemptCount = 5;

    int MaxIterations = 50;
    /// The last iterations, without inflation, shuffle or gravity.
    int ChillingPhaseIterationCount = 10;
    // At 0 or less nothing is shuffled.
    int ShuffleInterval = 10;
    int CircleCenterDistributionIterations = 4;
    float CircleCenterDistributionStepSize = 0.125f;
    /// Keeps the starting layout unless the result is better by ErrorTolerance.
    bool CheckIfNewSolutionIsBetter = false;
    float ErrorTolerance = 3;

    void Solve(Engine::Vector2 gravity) override
    {
        _insertedCircles = _circles;
        if (_circles.empty() || !_outline.HasRectanglesDefined())
            return;

        float covered = 0;
        for (const Disc& circle : _circles)
            covered += circle.CalcArea();
        const float slack = 0.8f - covered / _outline.CalcTotalArea();
        const float startingError = CalcErrorOfState();

        const int hotIterations = MaxIterations - ChillingPhaseIterationCount;
        for (int i = 0; i < hotIterations; ++i) {
            if (i >= hotIterations / 2)
                TryMovingCirclesTowardsCenters();
            // The factor starts at 1 and moves with the free space. With 30% covered, slack is
            // 0.5, so halfway through it is 1 + 0.5 * 0.5 * 2.25 = 1.56. Above 80% covered, slack
            // is negative and circles count as smaller than they are.
            Relax(Engine::Clamp(1 + slack * (static_cast<float>(i) / hotIterations) * 2.25f, 0.5f, 3.0f));
            if (ShuffleInterval > 0 && i % ShuffleInterval == ShuffleInterval - 1)
                Shuffle();
            Sink(gravity);
        }
        // With more chilling iterations than MaxIterations, all of them are chilling ones.
        for (int i = std::max(hotIterations, 0); i < MaxIterations; ++i)
            Relax(1);

        if (CheckIfNewSolutionIsBetter && CalcErrorOfState() > startingError - ErrorTolerance)
            _insertedCircles = _circles;
    }

private:
    using CircleBinPacker<T>::_circles;
    using CircleBinPacker<T>::_insertedCircles;
    using CircleBinPacker<T>::_outline;

    float CalcErrorOfState() const
    {
        float error = 0;
        float smallestGap = 0;
        for (const Disc& circle : _insertedCircles) {
            for (const Disc& other : _insertedCircles) {
                if (&circle == &other)
                    continue;
                const float gap = glm::distance(circle.Center, other.Center) - (circle.Radius + other.Radius);
                // Each pair comes up twice, so an overlap of 0.5 adds 25 two times.
                error += gap < 0 ? gap * gap * 100 : 0;
                if (gap < smallestGap || smallestGap <= 0)
                    smallestGap = gap;
            }
            error += _outline.CalcErrorValue(circle);
        }
        return error - 100 * smallestGap;
    }

    // Builds the new layout beside the old one, so each circle reacts to where the others stood
    // before the round.
    void Relax(float inflate)
    {
        std::vector<Circle<T>> nextIteration;
        for (const Circle<T>& circle : _insertedCircles) {
            // A centre that is not a number is dropped, so the result can hold fewer circles than
            // were added.
            if (glm::any(glm::isnan(circle.Center)))
                continue;
            Engine::Vector2 center = PushedByOthers(circle, inflate);
            float distance = 100'000;
            // Goes to the nearest point of the area and a radius further: with a rectangle from x
            // = 0 to 10, a circle of radius 1 at x = -2 lands on x = 1.
            if (Engine::Vector2 wayIn; _outline.FindShortestPosAndDistanceToMovePointInside(center, distance, wayIn))
                center += wayIn + Engine::Normalized(wayIn) * circle.Radius;
            nextIteration.push_back({_outline.PushOut({center, circle.Radius}), circle.Weight, circle.Data});
        }
        _insertedCircles = std::move(nextIteration);
    }

    // The circle must be an element of the list, as it is told from the others by address.
    Engine::Vector2 PushedByOthers(const Disc& circle, float inflate) const
    {
        Engine::Vector2 center = circle.Center;
        for (const Disc& other : _insertedCircles) {
            if (&circle == &other)
                continue;
            const float distance = glm::distance(center, other.Center);
            // Coinciding centres give no direction and would divide by zero, so a random nudge
            // parts them.
            if (distance < 0.00001f)
                return center + Engine::Random::Shared().InsideUnitCircle() * 0.1f * circle.Radius;
            // A quarter of the shortfall: without inflation, radii 1 and 1 at distance 1 move this
            // circle by 0.25, and the other gets its share in its own call.
            if (const float wanted = (circle.Radius + other.Radius) * inflate; distance < wanted)
                center += (center - other.Center) / distance * (wanted - distance) * 0.25f;
        }
        return center;
    }

    void TryMovingCirclesTowardsCenters()
    {
        for (int pass = 0; pass < CircleCenterDistributionIterations; ++pass) {
            for (Disc& circle : _insertedCircles) {
                // Looked up anew in each pass, so a circle can turn back once another edge is
                // nearer.
                if (const AAEdge edge = _outline.GetClosestEdge(circle.Center); edge.Length > 0)
                    circle.Center = edge.PushAway(circle.Center, CircleCenterDistributionStepSize);
            }
        }
    }

    /// The smaller of each overlapping pair, and those across the outline.
    std::set<std::size_t> FindBadlySeated() const
    {
        std::set<std::size_t> candidates;
        for (std::size_t i = 0; i < _insertedCircles.size(); ++i) {
            const Disc& circle = _insertedCircles[i];
            if (candidates.contains(i))
                continue;
            for (std::size_t j = i + 1; j < _insertedCircles.size(); ++j) {
                const Disc& other = _insertedCircles[j];
                if (!candidates.contains(j) && circle.CalcOverlap(other) > 0.05f * (circle.Radius + other.Radius)) {
                    candidates.insert(circle.Radius <= other.Radius ? i : j);
                    break;
                }
            }
            // The smaller radius spares circles that merely touch an edge, as they do after a
            // push.
            if (_outline.IsCircleIntersectingWithBoundary({circle.Center, circle.Radius * 0.95f}))
                candidates.insert(i);
        }
        return candidates;
    }

    void Shuffle()
    {
        // From the back, as a circle that finds a seat moves to the end of the list.
        for (const std::size_t index : std::views::reverse(FindBadlySeated())) {
            const auto circle = _insertedCircles.begin() + index;
            for (int attempt = 0; attempt < MaxShufflePlacementAttemptCount; ++attempt) {
                const Disc seat = _outline.PushOut({_outline.GetRandomInsidePoint(), circle->Radius});
                // The first seat with less overlap is taken, not the best of the attempts.
                if (TotalOverlap(seat, *circle) < TotalOverlap(*circle, *circle)) {
                    circle->Center = seat.Center;
                    std::rotate(circle, circle + 1, _insertedCircles.end());
                    // After the rotation the iterator can point at another circle, so the attempts
                    // must end here.
                    break;
                }
            }
        }
    }

    float TotalOverlap(const Disc& seat, const Disc& except) const
    {
        float total = 0;
        for (const Disc& other : _insertedCircles)
            total += &other == &except ? 0 : seat.CalcOverlap(other);
        return total;
    }

    void Sink(Engine::Vector2 gravity)
    {
        for (Circle<T>& circle : _insertedCircles) {
            // Positive when a swap takes the heavier one along the gravity: weights 3 and 1,
            // gravity (0, -1) and the lighter circle 2 below give 2 * 2 = 4.
            const auto gain = [&](const Circle<T>& other) {
                return (circle.Weight - other.Weight) * glm::dot(other.Center - circle.Center, gravity);
            };
            if (Circle<T>& partner = *std::ranges::max_element(_insertedCircles, {}, gain); gain(partner) > 0)
                std::swap(circle.Center, partner.Center);
        }
    }
};

} // namespace Packing

} // namespace Zavrinto::Game
