#pragma once

#include "game/world/traffic/RoadNetwork.h"

#include <unordered_map>
#include <vector>

namespace Zavrinto::Game {

class RoadNode;
class RoadPiece;
class RoadSegment;

/// The nodes of different pieces that become one node of the network.
struct NodeGenerationInfo {
    std::vector<const RoadNode*> nodesAtSamePosition;
    Engine::Vector3 position{0, 0, 0};
};

/// Turns the road pieces of a scene into a network, once: close nodes of different pieces merge, every segment gets
/// its spline, and each piece with groups becomes a crossing. Make a new generator for each network.
class RoadNetworkGenerator {
public:
    /// Nodes of different pieces closer than this become one.
    static constexpr float MINIMUM_PROXIMITY = 0.3f;

    /// Pieces that break the authoring rules lose the segments concerned, with a warning.
    RoadNetwork GenerateNetwork(std::vector<const RoadPiece*> roadPieces);

private:
    void GroupNodes();
    void CreateNodes(RoadNetwork& network);
    void CreateSegments(RoadNetwork& network);
    void CreateIntersections(RoadNetwork& network);

    std::vector<const RoadPiece*> _roadPieces;
    std::vector<NodeGenerationInfo> _nodesList;
    std::unordered_map<const RoadNode*, std::size_t> _nodesMap;
    std::unordered_map<const RoadNode*, NodeData*> _nodeRecords;
    std::unordered_map<const RoadSegment*, SegmentData*> _segmentRecords;
};

} // namespace Zavrinto::Game
