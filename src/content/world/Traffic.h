#pragma once

#include "content/world/Streets.h"

namespace Engine {
class SceneObject;
}

namespace Zavrinto::Content {

namespace Traffic {

/// How far a lane's ends stay from the middle of a junction: room for a bus to turn.
inline constexpr float LaneSetback = 8;
/// From the middle of the street to the middle of each lane.
inline constexpr float LaneOffset = 2;
/// Simulation frames for which one approach to a crossing may enter it.
inline constexpr int GreenFrames = 90;

/// The road graph under the streets: a piece with two lanes per street, and one per junction that joins every lane
/// in to every lane out but the way back. Junctions of three or four streets take turns, one approach at a time;
/// a street's only junction is where vehicles leave the map, and its lane inwards is where new ones come from.
void AddRoadPieces(Engine::SceneObject& parent, const std::vector<Street>& streets);

} // namespace Traffic

/// Registers the vehicles, the traffic's configuration and their catalogue.
void RegisterTraffic();

} // namespace Zavrinto::Content
