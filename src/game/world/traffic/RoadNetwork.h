#pragma once

#include "engine/math/Geometry.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {
class SceneObject;
}

namespace Zavrinto::Game {

class NodeData;
class SegmentData;

/// Marks the plain value records that make up segments and vehicles.
struct IComponentData {};

/// A cubic Bézier curve from `a` at the start node to `d` at the end node.
struct SplineComponent : IComponentData {
    Engine::Vector3 a{0, 0, 0};
    Engine::Vector3 b{0, 0, 0};
    Engine::Vector3 c{0, 0, 0};
    Engine::Vector3 d{0, 0, 0};
    /// Sampled, see TotalLength.
    float Length = 0;

    /// From two nodes' positions and forward directions; `curveIn` is how far the curve leaves along them.
    static SplineComponent CreateSpline(Engine::Vector3 startPosition, Engine::Vector3 startForward,
                                        Engine::Vector3 endPosition, Engine::Vector3 endForward, float curveIn);
    /// Likewise from the nodes' transforms.
    static SplineComponent CreateSpline(const Engine::SceneObject& startNode, const Engine::SceneObject& endNode,
                                        float curveIn);

    Engine::Vector3 Point(float t) const;
    Engine::Vector3 Tangent(float t) const;
    /// The chord.
    float RoughLength() const;
    /// Two samples per unit of chord, and 0 for a chord under a unit.
    float TotalLength() const;
};

struct SegmentConfigComponent : IComponentData {
    NodeData* StartNode = nullptr;
    NodeData* EndNode = nullptr;
    float Length = 0;
    bool IsSpawnSegment = false;
};

enum class ConnectionTrafficType { Normal = 0, NoEntrance = 1 };

/// Where a vehicle's head or back lies in a segment, and how long the vehicle is.
struct VehicleSegmentData {
    float SegPosition = 0;
    float VehicleSize = 0;
};

/// A directed lane of the network, with the vehicles that touch it in the current simulation frame.
class SegmentData {
public:
    Game::SegmentConfigComponent SegmentConfigComponent;
    Game::SplineComponent SplineComponent;
    ConnectionTrafficType TrafficType = ConnectionTrafficType::Normal;
    float AvailableLength = 0;
    /// Refilled every simulation frame: one entry per vehicle whose back, respectively head, lies here.
    std::vector<VehicleSegmentData> vehiclesBacksInSegment;
    std::vector<VehicleSegmentData> vehiclesFrontsInSegment;

    bool HasVehicleInSegment() const { return !vehiclesBacksInSegment.empty() || !vehiclesFrontsInSegment.empty(); }
    /// The nearest back at or ahead of the head position. Leaves the out position alone when there is none.
    void FindVehicleInFrontInSegment(float vehicleHeadPosition, bool& hasVehicleInFront,
                                     float& nextVehicleBackPosition) const;
    /// Whether a vehicle of this size centred there would overlap no back in the segment.
    bool IsSpaceAvailable(float centerPosition, float vehicleSize) const;
    /// Up to the rearmost back in the segment, or the whole length; also stored in AvailableLength.
    float CalculateAvailableLength();
};

/// A point of the network, and the segments that leave it in the order they were made.
class NodeData {
public:
    Engine::Vector3 Position{0, 0, 0};
    std::vector<SegmentData*> ConnectedSegments;

    /// Any of the leaving segments, or null at a dead end.
    SegmentData* GetRandomNextSegment() const;
};

enum class IntersectionPhaseType { PassThrough = 0, ClearingTraffic = 1 };

/// Segments of a crossing that are open together, and for how many simulation frames.
class IntersectionSegmentsGroup {
public:
    std::vector<SegmentData*> Segments;
    std::int32_t Time = 0;

    void ChangeTrafficType(ConnectionTrafficType trafficType);
    /// True for an empty group.
    bool AreAllSegmentsFree() const;
};

/// A crossing whose groups take turns.
class IntersectionData {
public:
    std::int32_t CurrentGroupIndex = 0;
    IntersectionPhaseType CurrentPhase = IntersectionPhaseType::PassThrough;
    std::int32_t FramesLeft = 0;
    std::vector<IntersectionSegmentsGroup> Groups;
    std::int32_t Time = 0;

    IntersectionSegmentsGroup& GetCurrentGroup() { return Groups.at(CurrentGroupIndex); }
};

/// The road graph of one quarter. It owns its records, which point at each other and keep their addresses until Clear.
class RoadNetwork {
public:
    std::vector<std::unique_ptr<NodeData>> RoadNodes;
    std::vector<std::unique_ptr<SegmentData>> Segments;
    std::vector<std::unique_ptr<IntersectionData>> Intersections;

    void Clear();
};

} // namespace Zavrinto::Game
