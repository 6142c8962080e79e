#pragma once

#include "game/world/traffic/VehicleData.h"

#include <memory>
#include <vector>

namespace Zavrinto::Game {

using VehicleList = std::vector<std::unique_ptr<VehicleData>>;
using SegmentList = std::vector<std::unique_ptr<SegmentData>>;
using IntersectionList = std::vector<std::unique_ptr<IntersectionData>>;

/// The steps of one simulation frame. The controller runs them in the order below.
class SystemBase {};

/// Sorts every vehicle's head and back into the segments that hold them, and updates each segment's free length.
/// After its first update it visits only the segments that held vehicles, then or now: a network has many more
/// segments than vehicles. So it keeps the segments it filled, and must forget them before the network's are freed.
class CalculateCarsInSegmentsSystem final : public SystemBase {
public:
    void Update(const SegmentList& segmentDatas, const VehicleList& vehicleDatas);
    void Forget();

private:
    bool _hasVisitedAll = false;
    std::vector<SegmentData*> _filled;
    std::vector<SegmentData*> _filling;
};

/// Opens one group of each crossing for its frames, then closes it to new entries and waits until it is empty before
/// the next group opens.
class IntersectionSystem final : public SystemBase {
public:
    void Update(const IntersectionList& intersectionDatas) const;
};

/// Chooses each vehicle's speed from the free distance ahead, and marks those that reached a dead end.
class VehicleMoveIntentionSystem final : public SystemBase {
public:
    static constexpr float MIN_DISTANCE = 0.2f;
    static constexpr float MAX_DISTANCE = 2.0f;
    /// Per simulation frame, as is the braking step.
    static constexpr float ACCELERATION = 0.2f;
    static constexpr float DECELERATION = 0.04f;

    void Update(const VehicleList& vehicleDatas) const;
    static float CalculateVelocityBasedOnDistance(float currentVelocity, float maxSpeed, float distance);
};

/// Moves each vehicle along its segments by the frame's time, at most into its free distance, and at most one segment
/// change a frame.
class VehicleMoveSystem final : public SystemBase {
public:
    /// With the engine's frame time.
    void Update(const VehicleList& vehicleDatas) const;
    void Update(const VehicleList& vehicleDatas, float deltaTime) const;
};

} // namespace Zavrinto::Game
