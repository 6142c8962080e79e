/*
 * Turns a list of streets into the road pieces that vehicles drive on, and registers the vehicles
 * and the traffic settings. AddRoadPieces first collects the directions in which streets leave
 * each junction, then makes a piece with two lanes for every street and a piece with the turns for
 * every junction. Both kinds take their nodes from LanePoint, which is why their ends meet.
 * RegisterTraffic is independent of this and fills the asset registry.
 */
#include "content/world/Traffic.h"

#include "content/kit/MeshObjects.h"
#include "content/meshes/Scenery.h"
#include "engine/assets/Assets.h"
#include "game/world/traffic/RoadGraph.h"
#include "game/world/traffic/TrafficConfiguration.h"
#include "game/world/traffic/VehicleView.h"

#include <algorithm>
#include <fmt/format.h>
#include <map>

namespace Zavrinto::Content {

using namespace Engine;
using namespace Game;

namespace {

/// The control points of a quarter circle lie this far along its ends' directions, in radii.
constexpr float QuarterCircleReach = 0.5523f;

// Orders junctions by X, then Z, for use as a map key. The comparison is exact, so streets share a
// junction only if their end points have identical coordinates.
struct JunctionKey {
    float X;
    float Z;

    auto operator<=>(const JunctionKey&) const = default;
};

/// The right-hand side of someone driving that way.
Vector3 RightOf(Vector3 travel)
{
    // Travelling towards +z, (0, 0, 1), gives +x, (1, 0, 0).
    return {travel.z, 0, -travel.x};
}

// The arm points from the junction out into the street, while travel is the way the lane is
// driven. They are equal for a lane that leaves the junction and opposite for one that arrives,
// which puts the two on different sides of the street.
Vector3 LanePoint(Vector2 junction, Vector3 arm, Vector3 travel)
{
    return OnGround(junction) + arm * Traffic::LaneSetback + RightOf(travel) * Traffic::LaneOffset;
}

RoadNode& AddNode(RoadPiece& piece, Vector3 position, Vector3 forward)
{
    SceneObject& object = piece.Object().CreateChild(fmt::format("Node_{}", piece.RoadNodes.size()));
    object.SetPosition(position);
    object.SetRotation(LookRotation(forward));
    auto& node = object.AddComponent<RoadNode>();
    piece.RoadNodes.emplace_back(&node);
    return node;
}

RoadSegment& AddSegment(RoadPiece& piece, RoadNode& start, RoadNode& end, float curveIn)
{
    auto& segment = piece.Object().AddComponent<RoadSegment>();
    segment.StartNode = &start;
    segment.EndNode = &end;
    segment.CurveIn = curveIn;
    const Vector3 chord = end.Object().Position() - start.Object().Position();
    // Two nodes in the same place would give a chord of length zero, which cannot be normalized,
    // so it is kept as it is.
    segment.MovementDirection = glm::length(chord) > 0 ? glm::normalize(chord) : chord;
    piece.RoadSegments.emplace_back(&segment);
    return segment;
}

/// Straight on, a control point a third of the way keeps equal steps of distance equal along the curve; a turn is
/// close to a quarter circle.
float CurveInBetween(const RoadNode& start, const RoadNode& end)
{
    const Vector3 from = start.Object().Position();
    const Vector3 to = end.Object().Position();
    const Vector3 heading = start.Object().Forward();
    if (glm::dot(heading, end.Object().Forward()) > 0.99f)
        return glm::distance(from, to) / 3;
    // The distance covered along the starting direction is the radius of a right-angled turn. With
    // the lanes' setback S and offset O, that is S - O for a right turn and S + O for a left one.
    return glm::dot(to - from, heading) * QuarterCircleReach;
}

// Lays one lane each way. A lane is a spawn segment if it starts at a dead end, so vehicles enter
// at the edge of the network and drive inwards.
void AddStreetPiece(SceneObject& parent, const Street& street, int index, bool fromDeadEnd, bool toDeadEnd)
{
    auto& piece = parent.CreateChild(fmt::format("Street_{}", index)).AddComponent<RoadPiece>();
    const Vector3 along = glm::normalize(OnGround(street.To - street.From));
    const auto addLane = [&](Vector2 from, Vector2 to, Vector3 travel, bool spawns) {
        // The same points and headings come out of AddJunctionPiece for the arm at either end, so
        // a street's lanes continue into the junction's turns without a gap.
        RoadNode& start = AddNode(piece, LanePoint(from, travel, travel), travel);
        RoadNode& end = AddNode(piece, LanePoint(to, -travel, travel), travel);
        AddSegment(piece, start, end, CurveInBetween(start, end)).IsSpawnSegment = spawns;
    };
    addLane(street.From, street.To, along, fromDeadEnd);
    addLane(street.To, street.From, -along, toDeadEnd);
}

// Connects each arriving lane with the leaving lanes of all the other arms; there is no turning
// back. Four arms give 12 segments and three give 6. A dead end gets its two nodes but no segment.
void AddJunctionPiece(SceneObject& parent, Vector2 junction, const std::vector<Vector3>& arms, int index)
{
    auto& piece = parent.CreateChild(fmt::format("Junction_{}", index)).AddComponent<RoadPiece>();
    // Both lists follow the order of arms, so equal indices belong to the same arm. The loops
    // below rely on this to leave out the way back.
    std::vector<RoadNode*> arriving;
    std::vector<RoadNode*> leaving;
    for (const Vector3& arm : arms) {
        arriving.push_back(&AddNode(piece, LanePoint(junction, arm, -arm), -arm));
        leaving.push_back(&AddNode(piece, LanePoint(junction, arm, arm), arm));
    }
    std::vector<RoadIntersectionSegmentsGroup> approaches;
    for (std::size_t in = 0; in < arms.size(); ++in) {
        RoadIntersectionSegmentsGroup& approach = approaches.emplace_back();
        // Each approach forms a group of its own with the same green time, holding all the turns
        // that start from that arm.
        approach.Time = Traffic::GreenFrames;
        for (std::size_t out = 0; out < arms.size(); ++out) {
            if (out != in)
                approach.Segments.emplace_back(
                    &AddSegment(piece, *arriving[in], *leaving[out], CurveInBetween(*arriving[in], *leaving[out])));
        }
    }
    // Two streets meet without crossing paths.
    if (arms.size() > 2)
        piece.intersectionGroups = std::move(approaches);
}

struct VehicleKind {
    const char* Name;
    Drawing Draw;
    float Length;
    float MaxSpeed;
};

std::vector<VehicleKind> VehicleKinds()
{
    using namespace Scenery;
    // A little longer than their bodies, so that a queue keeps a hand's breadth between bumpers.
    constexpr float CarGap = 0.6f;
    return {
        {"RedCar", [](Pen pen) { Car(pen, Palette::Red); }, CarLength + CarGap, 7},
        {"TealCar", [](Pen pen) { Car(pen, Palette::Teal); }, CarLength + CarGap, 6.5f},
        {"Taxi", Taxi, CarLength + CarGap, 7.5f},
        {"Van", [](Pen pen) { Van(pen, Palette::Blue); }, CarLength + CarGap, 5.5f},
        {"Pickup", [](Pen pen) { Pickup(pen, Palette::Green); }, CarLength + CarGap, 6},
        {"Convertible", [](Pen pen) { Convertible(pen, Palette::Purple); }, CarLength + CarGap, 8},
        {"Bus", [](Pen pen) { Bus(pen, Palette::Orange); }, BusLength + CarGap, 4.5f},
    };
}

} // namespace

namespace Traffic {

void AddRoadPieces(SceneObject& parent, const std::vector<Street>& streets)
{
    // Has to be complete before any piece is made, because whether an end is dead depends on all
    // the streets. With streets from (0, 0) to (36, 0) and on to (72, 0), the middle point has two
    // arms and the outer ones have one each.
    std::map<JunctionKey, std::vector<Vector3>> arms;
    const auto keyOf = [](Vector2 point) { return JunctionKey{point.x, point.y}; };
    for (const Street& street : streets) {
        const Vector3 along = glm::normalize(OnGround(street.To - street.From));
        for (const auto& [end, arm] : {std::pair{street.From, along}, std::pair{street.To, -along}}) {
            std::vector<Vector3>& existing = arms[keyOf(end)];
            // A direction is kept once per junction, so a street listed twice neither doubles the
            // turns nor hides a dead end.
            if (std::ranges::count(existing, arm) == 0)
                existing.push_back(arm);
        }
    }
    // Only asked about ends of the streets above, which are in the map by now, so the lookup adds
    // no empty entry.
    const auto isDeadEnd = [&](Vector2 point) { return arms[keyOf(point)].size() == 1; };

    SceneObject& roads = parent.CreateChild("Roads");
    int index = 0;
    for (const Street& street : streets)
        AddStreetPiece(roads, street, index++, isDeadEnd(street.From), isDeadEnd(street.To));
    index = 0;
    // The map's order decides the numbers in the junctions' names, whatever the order of the
    // streets.
    for (const auto& [junction, directions] : arms)
        AddJunctionPiece(roads, {junction.X, junction.Z}, directions, index++);
}

} // namespace Traffic

void RegisterTraffic()
{
    Assets& assets = Assets::Instance();
    TrafficSimulationCatalogue catalogue{.TrafficConfiguration = {"Settings/TrafficConfiguration"}};
    for (const VehicleKind& kind : VehicleKinds()) {
        catalogue.Vehicles.push_back({fmt::format("World/Vehicles/{}", kind.Name)});
        // The kind is captured by value, since the list from VehicleKinds is gone once the loop
        // ends, while the template keeps the builder.
        const auto build = [kind](SceneObject& root) {
            auto& view = root.AddComponent<VehicleView>();
            view.Length = kind.Length;
            view.MaxSpeed = kind.MaxSpeed;
            AddMesh(root, fmt::format("Vehicle_{}", kind.Name), kind.Draw, Faces::All);
        };
        // Registered under the very address just put in the catalogue, so that each entry there
        // leads to a template.
        assets.RegisterTemplate(catalogue.Vehicles.back().Address, Template(kind.Name, build));
    }
    assets.Register<TrafficConfiguration>(catalogue.TrafficConfiguration.Address, [] {
        return TrafficConfiguration{
            .IsEnabled = true, .MaxCarsAmount = 18, .StartCarsAmount = 10, .CarSpawnTimerInSeconds = 2};
    });
    // The lambda takes a copy of the catalogue, so this has to come after the loop; a copy made
    // earlier would lack vehicles.
    assets.Register<TrafficSimulationCatalogue>(TrafficSimulationCatalogue::Address, [catalogue] { return catalogue; });
}

} // namespace Zavrinto::Content
