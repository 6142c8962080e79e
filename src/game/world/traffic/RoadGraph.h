#pragma once

#include "engine/scene/SceneObject.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {
class Mesh;
}

namespace Zavrinto::Game {

/// The limits that authored road data keeps to. Nothing tests them; the network expects data within them.
namespace ComponentConstants {
inline constexpr int MaxIntersectionGroups = 4;
inline constexpr int MaxIntersectionSegments = 12;
inline constexpr int MaxSegmentsConnectedToOneNode = 4;
} // namespace ComponentConstants

/// A point where road segments meet. Its object's position and forward direction are all it says.
class RoadNode final : public Engine::Component {};

/// A one-way lane from its start node to its end node, bent by how far the nodes' forward directions reach.
class RoadSegment final : public Engine::Component {
public:
    static constexpr float SegmentLength = 1.0f;
    static inline const Engine::Vector3 OffsetZ = Engine::Axis::Up * 0.1f;

    bool IsSpawnSegment = false;
    float CurveIn = 1;
    Engine::Handle<RoadNode> StartNode;
    Engine::Handle<RoadNode> EndNode;
    // Kept for authoring only; the traffic reads neither.
    Engine::Vector3 MovementDirection{0, 0, 0};
    float Length = 0;
};

/// Segments of a crossing that may be driven at the same time, and for how many simulation frames.
struct RoadIntersectionSegmentsGroup {
    std::vector<Engine::Handle<RoadSegment>> Segments;
    std::int32_t Time = 0;
};

/// A piece of the road graph in a quarter's surroundings: its nodes, its lanes and, for a crossing, the groups of
/// lanes that take turns. The traffic reads them once, when it starts.
class RoadPiece final : public Engine::Component {
public:
    std::shared_ptr<Engine::Mesh> ConeMesh;
    std::vector<Engine::Handle<RoadNode>> RoadNodes;
    std::vector<Engine::Handle<RoadSegment>> RoadSegments;
    std::vector<RoadIntersectionSegmentsGroup> intersectionGroups;
};

/// Authoring aids that the running game never reads.
class RoadIntersection final : public Engine::Component {
public:
    std::vector<RoadIntersectionSegmentsGroup> intersectionGroups;
};

class RoadSetup final : public Engine::Component {
public:
    std::shared_ptr<Engine::Mesh> ConeMesh;
};

} // namespace Zavrinto::Game
