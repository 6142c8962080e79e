/*
 * Builds the network in stages: nodes are grouped by distance, each group becomes one network
 * node, segments then connect those nodes, and crossings collect the segments. Later stages find
 * earlier results through maps keyed by the authored objects, so their order is fixed. The network
 * owns its parts through unique pointers, so the raw pointers between them stay valid while its
 * lists grow and when it is returned.
 */
#include "game/world/traffic/RoadNetworkGenerator.h"

#include "game/integration/logger/LoggerGame.h"
#include "game/world/traffic/RoadGraph.h"
#include "zavcore/logger/CoreLogger.h"

namespace Zavrinto::Game {

using namespace Engine;

namespace {

// Only sizes the vehicle lists below. A shorter vehicle may make such a list grow, but is not
// refused.
constexpr float ShortestVehicle = 3;

} // namespace

RoadNetwork RoadNetworkGenerator::GenerateNetwork(std::vector<const RoadPiece*> pieces)
{
    // The groups and maps are not cleared here, so a second call would turn the first call's
    // groups into nodes again.
    _roadPieces = std::move(pieces);
    // The later steps dereference every piece without a check of their own.
    std::erase(_roadPieces, nullptr);
    RoadNetwork network;
    GroupNodes();
    CreateNodes(network);
    CreateSegments(network);
    CreateIntersections(network);
    return network;
}

void RoadNetworkGenerator::GroupNodes()
{
    for (std::size_t piece = 0; piece < _roadPieces.size(); ++piece) {
        for (const RoadNode* node : _roadPieces[piece]->RoadNodes) {
            if (!node || _nodesMap.contains(node))
                continue;
            const std::size_t info = _nodesList.size();
            const Vector3 position = node->Object().Position();
            _nodesList.push_back({{node}, position});
            _nodesMap.emplace(node, info);
            // A group gathers around its first node only, and never takes two nodes of one piece.
            for (std::size_t later = piece + 1; later < _roadPieces.size(); ++later) {
                for (const RoadNode* other : _roadPieces[later]->RoadNodes) {
                    if (!other || _nodesMap.contains(other))
                        continue;
                    // Distance is measured to the group's first node, so closeness does not chain.
                    // With nodes of three pieces at 0, 0.25 and 0.5 on one line, the first takes
                    // the second; the third is 0.5 away and starts its own group, though it is
                    // only 0.25 from the second.
                    if (glm::distance(other->Object().Position(), position) < MINIMUM_PROXIMITY) {
                        _nodesMap.emplace(other, info);
                        _nodesList[info].nodesAtSamePosition.push_back(other);
                    }
                }
            }
        }
    }
}

void RoadNetworkGenerator::CreateNodes(RoadNetwork& network)
{
    for (const NodeGenerationInfo& info : _nodesList) {
        auto& node = *network.RoadNodes.emplace_back(std::make_unique<NodeData>());
        node.Position = info.position;
        for (const RoadNode* member : info.nodesAtSamePosition)
            _nodeRecords[member] = &node;
    }
}

void RoadNetworkGenerator::CreateSegments(RoadNetwork& network)
{
    for (const RoadPiece* piece : _roadPieces) {
        for (const RoadSegment* authored : piece->RoadSegments) {
            if (!authored)
                continue;
            // Null nodes were never entered in the map, so a null end fails this lookup just as an
            // unlisted one does, and the code below can dereference both ends.
            const auto start = _nodeRecords.find(authored->StartNode.Get());
            const auto end = _nodeRecords.find(authored->EndNode.Get());
            if (start == _nodeRecords.end() || end == _nodeRecords.end()) {
                Core::CoreLogger::WarningFormat(LoggerGame::Game_Error, &authored->Object(),
                                                "Road segment {0} leaves out a node that no road piece lists",
                                                authored->Object().Path());
                continue;
            }
            auto& segment = *network.Segments.emplace_back(std::make_unique<SegmentData>());
            // The curve runs between the authored nodes themselves, so after a merge its ends can
            // lie slightly off the shared node's position.
            segment.SplineComponent = SplineComponent::CreateSpline(authored->StartNode->Object(),
                                                                    authored->EndNode->Object(), authored->CurveIn);
            segment.SegmentConfigComponent.StartNode = start->second;
            segment.SegmentConfigComponent.EndNode = end->second;
            segment.SegmentConfigComponent.Length = segment.SplineComponent.TotalLength();
            segment.SegmentConfigComponent.IsSpawnSegment = authored->IsSpawnSegment;
            segment.AvailableLength = segment.SegmentConfigComponent.Length;
            // Room for a queue of short vehicles, so that sorting them in each frame does not allocate.
            const auto queue = static_cast<std::size_t>(segment.SegmentConfigComponent.Length / ShortestVehicle) + 2;
            segment.vehiclesBacksInSegment.reserve(queue);
            segment.vehiclesFrontsInSegment.reserve(queue);
            // Registered at the start node only, so that list holds the segments that lead away
            // from the node.
            start->second->ConnectedSegments.push_back(&segment);
            _segmentRecords[authored] = &segment;
        }
    }
}

void RoadNetworkGenerator::CreateIntersections(RoadNetwork& network)
{
    for (const RoadPiece* piece : _roadPieces) {
        if (piece->intersectionGroups.empty())
            continue;
        auto& intersection = *network.Intersections.emplace_back(std::make_unique<IntersectionData>());
        for (const RoadIntersectionSegmentsGroup& authored : piece->intersectionGroups) {
            IntersectionSegmentsGroup& group = intersection.Groups.emplace_back();
            group.Time = authored.Time;
            for (const RoadSegment* member : authored.Segments) {
                const auto found = _segmentRecords.find(member);
                // Segments that CreateSegments skipped end up here too, and the group goes on
                // without them.
                if (found == _segmentRecords.end()) {
                    Core::CoreLogger::WarningFormat(LoggerGame::Game_Error, &piece->Object(),
                                                    "A crossing group of {0} names a segment outside the network",
                                                    piece->Object().Path());
                    continue;
                }
                group.Segments.push_back(found->second);
                found->second->TrafficType = ConnectionTrafficType::Normal;
            }
        }
    }
}

} // namespace Zavrinto::Game
