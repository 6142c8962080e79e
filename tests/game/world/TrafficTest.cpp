/*
 * Road networks and the vehicles on them are tested one stage at a time, then together. The
 * fixture authors pieces, nodes and segments in a scene, and the generator turns them into nodes,
 * measured segments and intersections. Single systems are run on hand-placed vehicles: sorting
 * them into segments, finding the free distance, moving, and giving crossings their turns. The
 * controller tests cover spawning, driving and removal, and the last test places a view on its
 * vehicle.
 */
#include "game/world/traffic/RoadGraph.h"
#include "game/world/traffic/RoadNetworkGenerator.h"
#include "game/world/traffic/TrafficSimulationController.h"
#include "game/world/traffic/VehicleView.h"
#include "tests/zavcore/support/CoreTest.h"

namespace Zavrinto::Game {
namespace {

using namespace Engine;

/// Authors road pieces in a scene, as the quarter backgrounds do.
struct Roads : Testing::CoreTest {
    RoadPiece& Piece() { return *pieces.emplace_back(&SceneObject::Create("Piece").AddComponent<RoadPiece>()); }

    // The rotation carries the driving direction through the node, and the position is where the
    // lane passes. Being listed in the piece matters as much as being its child: the generator
    // leaves out segments to unlisted nodes.
    RoadNode& Node(RoadPiece& piece, Vector3 position, Vector3 forward = Axis::Forward)
    {
        SceneObject& object = piece.Object().CreateChild("Node");
        object.SetPosition(position);
        object.SetRotation(LookRotation(forward));
        auto& node = object.AddComponent<RoadNode>();
        piece.RoadNodes.emplace_back(&node);
        return node;
    }

    /// Straight, with its control points a third of the way.
    RoadSegment& Segment(RoadPiece& piece, RoadNode& start, RoadNode& end, bool spawns = false)
    {
        auto& segment = piece.Object().AddComponent<RoadSegment>();
        segment.StartNode = &start;
        segment.EndNode = &end;
        segment.CurveIn = glm::distance(start.Object().Position(), end.Object().Position()) / 3;
        segment.IsSpawnSegment = spawns;
        piece.RoadSegments.emplace_back(&segment);
        return segment;
    }

    /// A lane along +z from z = 0, of this length, in a piece of its own.
    RoadSegment& Lane(float length, float z = 0, bool spawns = false)
    {
        RoadPiece& piece = Piece();
        // The order in which the two nodes are created is not fixed by the language, so it may
        // differ in RoadNodes. The segment receives each one as start or end and keeps its
        // direction either way.
        return Segment(piece, Node(piece, {0, 0, z}), Node(piece, {0, 0, z + length}), spawns);
    }

    // The network covers the pieces listed at the time of the call. Clearing the vector starts
    // afresh, although the scene objects remain.
    std::vector<const RoadPiece*> Pieces() const { return {pieces.begin(), pieces.end()}; }
    RoadNetwork Generate() const { return RoadNetworkGenerator().GenerateNetwork(Pieces()); }

    std::vector<RoadPiece*> pieces;
};

/// A vehicle standing on a segment, as the controller spawns one, but placed where a test needs it.
std::unique_ptr<VehicleData> VehicleOn(SegmentData& segment, float head, float length = 2, float speed = 5)
{
    // The back is derived from the head: a head at 8.5 with length 2 puts it at 6.5. The vehicle
    // is not entered in the segment's own lists and has no next segment chosen, so a test that
    // needs either must see to it.
    auto vehicle = std::make_unique<VehicleData>();
    vehicle->VehicleConfigComponent = {{}, speed, length};
    vehicle->VehiclePositionComponent = {{}, head, head - length};
    vehicle->VehicleSegmentInfoComponent.HeadSegment = &segment;
    vehicle->VehicleSegmentInfoComponent.SegmentLength = segment.SegmentConfigComponent.Length;
    vehicle->VehicleSegmentInfoComponent.NextNode = segment.SegmentConfigComponent.EndNode;
    return vehicle;
}

TEST_F(Roads, NodesOfDifferentPiecesMergeAroundTheFirstNodeOfAGroup)
{
    struct Case {
        std::vector<float> pieceOffsets;
        std::size_t expectedNodes;
    };
    // Nodes 0.3 apart stay separate, nodes 0.29 apart merge. In the third case 0.2 joins the node
    // at 0, but 0.4 is measured from that first node and not from its neighbour at 0.2, so it
    // starts a group of its own.
    const Case cases[] = {{{0, 0.3f}, 2}, {{0, 0.29f}, 1}, {{0, 0.2f, 0.4f}, 2}};
    for (const Case& test : cases) {
        for (const float offset : test.pieceOffsets) {
            RoadPiece& piece = Piece();
            Node(piece, {offset, 0, 0});
        }
        const RoadNetwork network = Generate();
        ASSERT_EQ(network.RoadNodes.size(), test.expectedNodes) << test.pieceOffsets.back();
        EXPECT_EQ(network.RoadNodes[0]->Position, Vector3(0, 0, 0));
        pieces.clear();
    }

    RoadPiece& single = Piece();
    Node(single, {0, 0, 0});
    Node(single, {0.1f, 0, 0});
    EXPECT_EQ(Generate().RoadNodes.size(), 2u) << "two nodes of one piece stay apart";
}

TEST_F(Roads, SplinesAreMeasuredTwicePerUnitOfTheirChord)
{
    // Start and end are the same point, so the length is 0 in spite of the handles of 1.
    const SplineComponent still = SplineComponent::CreateSpline({1, 0, 1}, Axis::Forward, {1, 0, 1}, Axis::Forward, 1);
    EXPECT_EQ(still.Length, 0);

    // A chord of 0.4 rounds up to one unit, so two sampled chords of a straight line.
    const SplineComponent shortLine =
        SplineComponent::CreateSpline({0, 0, 0}, Axis::Forward, {0, 0, 0.4f}, Axis::Forward, 0.4f / 3);
    EXPECT_NEAR(shortLine.Length, 0.4f, 1e-5f);

    // A quarter circle of radius 6, from +z round to +x.
    const SplineComponent turn =
        SplineComponent::CreateSpline({0, 0, 0}, Axis::Forward, {6, 0, 6}, Axis::Right, 6 * 0.5523f);
    // A quarter of the circumference is 2 * pi * 6 / 4, about 9.42. The handle factor 0.5523 is
    // the usual one for drawing a quarter circle as a cubic curve, and the tolerance covers the
    // small loss from adding up straight chords.
    EXPECT_NEAR(turn.Length, 3.1416f * 3, 0.05f);
    EXPECT_EQ(turn.Point(0), Vector3(0, 0, 0));
    EXPECT_EQ(turn.Point(1), Vector3(6, 0, 6));
    EXPECT_GT(glm::dot(glm::normalize(turn.Tangent(1)), Axis::Right), 0.999f);
}

TEST_F(Roads, LanesJoinAtSharedNodesAndEndAtDeadEnds)
{
    RoadSegment& first = Lane(10);
    // This lane starts 0.1 after the first one ends, close enough to merge, so four authored nodes
    // become three. The joined node keeps the position of the first, and the first lane its length
    // of 10.
    RoadSegment& second = Lane(10, 10.1f, true);
    RoadPiece& crossing = Piece();
    crossing.intersectionGroups = {{{&first}, 5}, {{&second}, 5}};

    const RoadNetwork network = Generate();
    ASSERT_EQ(network.RoadNodes.size(), 3u);
    ASSERT_EQ(network.Segments.size(), 2u);
    const SegmentData& in = *network.Segments[0];
    const SegmentData& out = *network.Segments[1];
    EXPECT_EQ(in.SegmentConfigComponent.EndNode, out.SegmentConfigComponent.StartNode);
    EXPECT_EQ(in.SegmentConfigComponent.EndNode->GetRandomNextSegment(), &out);
    EXPECT_EQ(out.SegmentConfigComponent.EndNode->GetRandomNextSegment(), nullptr);
    EXPECT_NEAR(in.SegmentConfigComponent.Length, 10, 1e-4f);
    // A fresh segment counts as free over its whole length.
    EXPECT_EQ(in.AvailableLength, in.SegmentConfigComponent.Length);
    EXPECT_TRUE(out.SegmentConfigComponent.IsSpawnSegment);
    ASSERT_EQ(network.Intersections.size(), 1u);
    // Groups are authored with scene segments, and the generator has to translate them into the
    // network's own segment data.
    EXPECT_EQ(network.Intersections[0]->Groups[1].Segments, std::vector<SegmentData*>{network.Segments[1].get()});
}

TEST_F(Roads, ASegmentToANodeThatNoPieceListsIsLeftOutWithAWarning)
{
    RoadPiece& piece = Piece();
    RoadNode& listed = Node(piece, {0, 0, 0});
    RoadPiece& other = Piece();
    // The component is added directly and not through Node, so no piece lists it. Of the two
    // segments below, only the one from the listed node to itself is kept.
    RoadNode& unlisted = other.Object().CreateChild("Loose").AddComponent<RoadNode>();
    Segment(piece, listed, unlisted);
    Segment(piece, listed, listed);

    const RoadNetwork network = Generate();
    EXPECT_EQ(network.Segments.size(), 1u);
    EXPECT_TRUE(std::ranges::any_of(
        LogLines(), [](const std::string& line) { return line.find("leaves out a node") != std::string::npos; }));
}

TEST_F(Roads, ASegmentKnowsWhereItsVehiclesAre)
{
    SegmentData segment;
    segment.SegmentConfigComponent.Length = 20;
    EXPECT_TRUE(segment.IsSpaceAvailable(1, 2));
    EXPECT_EQ(segment.CalculateAvailableLength(), 20);

    // An entry is a back position and a length, so these vehicles cover 12 to 15, 6 to 9 and -1 to
    // 2. The free length from the start is 6, the nearest back inside the segment; the one at -1
    // does not count.
    segment.vehiclesBacksInSegment = {{12, 3}, {6, 3}, {-1, 3}};
    EXPECT_EQ(segment.CalculateAvailableLength(), 6);
    EXPECT_FALSE(segment.IsSpaceAvailable(5, 2)) << "its front touches a back";
    // This vehicle would cover 3.2 to 4.9, between the ones ending at 2 and starting at 6. The
    // refused one covers 3 to 5 and overlaps neither, so some distance has to remain as well.
    EXPECT_TRUE(segment.IsSpaceAvailable(4.9f, 1.7f));

    bool found = false;
    float back = -7;
    // The nearest back beyond 6.5 is the one at 12, as 6 already lies behind. When none is ahead,
    // only the flag is written and the distance keeps its old value, so a caller has to check the
    // flag first.
    segment.FindVehicleInFrontInSegment(6.5f, found, back);
    EXPECT_TRUE(found);
    EXPECT_EQ(back, 12);
    segment.FindVehicleInFrontInSegment(12.5f, found, back);
    EXPECT_FALSE(found);
    EXPECT_EQ(back, 12) << "left as it was";
}

TEST(TrafficSpeed, FollowsTheFreeDistanceFramebyFrame)
{
    struct Case {
        float speed;
        float gap;
        float expected;
    };
    // The top speed is 5. With a gap above 2 the speed rises by 0.2 a frame up to that limit: 3
    // becomes 3.2 and 4.9 becomes 5. At exactly 2 it already falls, to 2.96, and at 0.2 the
    // vehicle stops.
    const Case cases[] = {
        {3, 2.0f, 2.96f}, {3, 0.2f, 0}, {3, 2.01f, 3.2f}, {5, 50, 5}, {0, 1.5f, 0}, {4.9f, 3, 5},
    };
    for (const auto& [speed, gap, expected] : cases)
        EXPECT_FLOAT_EQ(VehicleMoveIntentionSystem::CalculateVelocityBasedOnDistance(speed, 5, gap), expected)
            << speed << " at " << gap;
}

TEST_F(Roads, EachFrameSortsHeadsAndBacksIntoTheSegmentsThatHoldThem)
{
    SegmentList segments;
    for (const float length : {10.0f, 30.0f})
        segments.emplace_back(std::make_unique<SegmentData>())->SegmentConfigComponent.Length = length;
    SegmentData& behind = *segments[0];
    SegmentData& ahead = *segments[1];
    // Left from the frame before.
    ahead.vehiclesBacksInSegment.push_back({1, 1});

    VehicleList vehicles;
    vehicles.push_back(VehicleOn(ahead, 2, 4));
    VehicleSegmentInfoComponent& crossing = vehicles[0]->VehicleSegmentInfoComponent;
    crossing.IsBackInPreviousSegment = true;
    crossing.PreviousSegment = &behind;
    // This vehicle straddles the join: its head is at 2 in the segment ahead, its back at 8 in the
    // one behind. It therefore counts as a front in one and as a back in the other.
    vehicles[0]->VehiclePositionComponent.BackSegPos = 8;
    vehicles.push_back(VehicleOn(ahead, 20, 4));

    CalculateCarsInSegmentsSystem().Update(segments, vehicles);
    ASSERT_EQ(behind.vehiclesBacksInSegment.size(), 1u);
    EXPECT_EQ(behind.vehiclesBacksInSegment[0].SegPosition, 8);
    EXPECT_TRUE(behind.vehiclesFrontsInSegment.empty());
    EXPECT_EQ(ahead.vehiclesFrontsInSegment.size(), 2u);
    ASSERT_EQ(ahead.vehiclesBacksInSegment.size(), 1u);
    // The vehicle with its head at 20 and a length of 4 has its back at 16. In the segment behind,
    // the straddling back leaves 8.
    EXPECT_EQ(ahead.AvailableLength, 16);
    EXPECT_EQ(behind.AvailableLength, 8);
}

TEST_F(Roads, LaterFramesEmptyTheSegmentsThatVehiclesLeftAndFillThoseTheySpawnedInto)
{
    SegmentList segments;
    for (const float length : {10.0f, 30.0f, 20.0f})
        segments.emplace_back(std::make_unique<SegmentData>())->SegmentConfigComponent.Length = length;
    SegmentData& first = *segments[0];
    SegmentData& second = *segments[1];
    SegmentData& third = *segments[2];
    VehicleList vehicles;
    vehicles.push_back(VehicleOn(first, 6, 4));
    vehicles.push_back(VehicleOn(third, 15, 4));
    // One system object serves both frames, so what it did in the first can affect the second. The
    // free lengths after the first are 6 - 4 = 2 and 15 - 4 = 11.
    CalculateCarsInSegmentsSystem system;
    system.Update(segments, vehicles);
    EXPECT_EQ(first.AvailableLength, 2);
    EXPECT_EQ(third.AvailableLength, 11);

    // One moves on, one is gone, and one spawns, leaving its entries as spawning does.
    vehicles[0]->VehicleSegmentInfoComponent.HeadSegment = &second;
    vehicles[0]->VehiclePositionComponent = {{}, 5, 1};
    vehicles.pop_back();
    vehicles.push_back(VehicleOn(third, 8, 2));
    // The update must clear these before it sorts, or the spawned vehicle would be listed twice.
    third.vehiclesFrontsInSegment.push_back({8, 2});
    third.vehiclesBacksInSegment.push_back({6, 2});
    system.Update(segments, vehicles);

    EXPECT_TRUE(first.vehiclesFrontsInSegment.empty());
    EXPECT_TRUE(first.vehiclesBacksInSegment.empty());
    // Nobody stands in the first segment any more, so all 10 units are free again, even though no
    // vehicle refers to it.
    EXPECT_EQ(first.AvailableLength, 10);
    EXPECT_EQ(second.vehiclesFrontsInSegment.size(), 1u);
    EXPECT_EQ(second.AvailableLength, 1);
    EXPECT_EQ(third.vehiclesFrontsInSegment.size(), 1u);
    EXPECT_EQ(third.vehiclesBacksInSegment.size(), 1u);
    EXPECT_EQ(third.AvailableLength, 6);
}

TEST_F(Roads, AVehicleLooksIntoAnOpenNextSegmentOnlyNearItsEnd)
{
    RoadNetwork network;
    for (const float length : {10.0f, 30.0f})
        network.Segments.emplace_back(std::make_unique<SegmentData>())->SegmentConfigComponent.Length = length;
    SegmentData& own = *network.Segments[0];
    SegmentData& next = *network.Segments[1];
    // Set by hand because no sorting runs in this test; the vehicle at 25 in that segment does not
    // shorten it.
    next.AvailableLength = 30;

    VehicleList vehicles;
    vehicles.push_back(VehicleOn(own, 8.5f));
    vehicles[0]->VehicleSegmentChangeIntention.NextSegment = &next;
    vehicles.push_back(VehicleOn(next, 25));
    vehicles.push_back(VehicleOn(own, 9.9f));
    const VehicleMoveIntentionSystem intention;

    // The first vehicle is 1.5 from the end of its segment and has an open one ahead, so both
    // distances add up to 31.5. The second has 30 - 25 = 5 left. The third is 0.1 from an end with
    // nothing after it and is marked for removal.
    intention.Update(vehicles);
    EXPECT_FLOAT_EQ(vehicles[0]->VehicleMoveIntention.AvailableDistance, 1.5f + 30);
    EXPECT_FLOAT_EQ(vehicles[1]->VehicleMoveIntention.AvailableDistance, 5) << "no next segment, far from its end";
    EXPECT_FALSE(vehicles[1]->ShouldBeRemoved);
    EXPECT_TRUE(vehicles[2]->ShouldBeRemoved) << "within 0.2 of a dead end";

    // A closed segment ahead adds nothing, so the first vehicle has only the 1.5 up to the join
    // and will stop there.
    next.TrafficType = ConnectionTrafficType::NoEntrance;
    intention.Update(vehicles);
    EXPECT_FLOAT_EQ(vehicles[0]->VehicleMoveIntention.AvailableDistance, 1.5f);
}

TEST_F(Roads, AVehicleCarriesItsOvershootIntoTheNextSegmentAndItsBackFollows)
{
    Lane(10);
    Lane(20, 10);
    TrafficSimulationController traffic(Pieces());
    SegmentData& in = *traffic.Network().Segments[0];
    SegmentData& out = *traffic.Network().Segments[1];

    VehicleList vehicles;
    vehicles.push_back(VehicleOn(in, 9.5f, 4));
    VehicleData& vehicle = *vehicles[0];
    vehicle.VehicleSegmentChangeIntention.NextSegment = &out;
    // At 60 units a second, a frame of 1/60 moves the vehicle by 1. The head goes from 9.5 to
    // 10.5, which is 0.5 into the next segment, and the back from 5.5 to 6.5, still in the old
    // one.
    vehicle.VehicleVelocityComponent.Value = 60;
    vehicle.VehicleMoveIntention.AvailableDistance = 40;
    const VehicleMoveSystem move;

    move.Update(vehicles, 1.0f / 60);
    const float inLength = in.SegmentConfigComponent.Length;
    EXPECT_EQ(vehicle.VehicleSegmentInfoComponent.HeadSegment, &out);
    EXPECT_NEAR(vehicle.VehiclePositionComponent.HeadSegPos, 10.5f - inLength, 1e-4f);
    EXPECT_TRUE(vehicle.VehicleSegmentInfoComponent.IsBackInPreviousSegment);
    EXPECT_NEAR(vehicle.VehiclePositionComponent.BackSegPos, 6.5f, 1e-4f) << "measured in the segment it left";
    EXPECT_EQ(vehicle.VehicleSegmentChangeIntention.NextSegment, nullptr) << "the new end node is a dead end";

    vehicle.VehicleMoveIntention.AvailableDistance = 0;
    move.Update(vehicles, 1);
    EXPECT_NEAR(vehicle.VehiclePositionComponent.HeadSegPos, 10.5f - inLength, 1e-4f) << "no free distance, no move";

    vehicle.VehicleMoveIntention.AvailableDistance = 40;
    // Another 5 units bring the back to 11.5 in the old measure, past the end at 10. It now lies
    // in the same segment as the head, and the link to the previous one is dropped.
    move.Update(vehicles, 5.0f / 60);
    EXPECT_FALSE(vehicle.VehicleSegmentInfoComponent.IsBackInPreviousSegment);
    EXPECT_EQ(vehicle.VehicleSegmentInfoComponent.PreviousSegment, nullptr);

    // A whole second would carry it 60 units, but with no next segment the head is held at the end
    // of this one.
    move.Update(vehicles, 1);
    EXPECT_EQ(vehicle.VehiclePositionComponent.HeadSegPos, out.SegmentConfigComponent.Length) << "stops at a dead end";
}

TEST_F(Roads, CrossingGroupsTakeTurnsAndWaitForTheirVehiclesToLeave)
{
    // The time counts updates, not seconds. Zero is included because such a group still has to
    // open for one update.
    for (const std::int32_t time : {0, 1, 3}) {
        RoadNetwork network;
        auto& intersection = *network.Intersections.emplace_back(std::make_unique<IntersectionData>());
        for (int group = 0; group < 2; ++group) {
            SegmentData& segment = *network.Segments.emplace_back(std::make_unique<SegmentData>());
            intersection.Groups.push_back({{&segment}, time});
        }
        SegmentData& first = *network.Segments[0];
        SegmentData& second = *network.Segments[1];
        const IntersectionSystem crossings;

        // The first update already ends the turn of group 0 and closes it, whatever its time. The
        // next group gets its turn only after the closed one is empty.
        crossings.Update(network.Intersections);
        EXPECT_EQ(first.TrafficType, ConnectionTrafficType::NoEntrance);
        EXPECT_EQ(second.TrafficType, ConnectionTrafficType::Normal) << "open until its own turn has passed";

        // Fronts are what keep a crossing occupied here, so the turn cannot pass on while this
        // entry is present.
        first.vehiclesFrontsInSegment.push_back({1, 2});
        crossings.Update(network.Intersections);
        EXPECT_EQ(intersection.CurrentGroupIndex, 0) << "a vehicle is still inside";

        first.vehiclesFrontsInSegment.clear();
        crossings.Update(network.Intersections);
        EXPECT_EQ(intersection.CurrentGroupIndex, 1);
        EXPECT_EQ(second.TrafficType, ConnectionTrafficType::Normal);

        int openFrames = 0;
        // The limit of 10 ends the loop even if the group were to stay open; a time of 3 should
        // give 3 open updates.
        for (int frame = 0; frame < 10 && second.TrafficType == ConnectionTrafficType::Normal; ++frame) {
            ++openFrames;
            crossings.Update(network.Intersections);
        }
        EXPECT_EQ(openFrames, std::max(time, 1)) << "a group of time " << time;
        EXPECT_EQ(first.TrafficType, ConnectionTrafficType::NoEntrance);
    }
}

TEST_F(Roads, VehiclesSpawnOnlyWhereTheyFitAndLeaveAtDeadEnds)
{
    Lane(5, 0, true);
    Lane(12, 100);
    TrafficSimulationController traffic(Pieces());

    // The only spawn segment is 5 long, and a vehicle has to be shorter than its segment.
    EXPECT_EQ(traffic.SpawnVehicleInSpawnSegment(5, 5), nullptr) << "no longer than the segment";
    VehicleData* first = traffic.SpawnVehicleInAnySegment(4, 5);
    ASSERT_NE(first, nullptr);
    // A new vehicle stands with its back at the start of the segment, so its head is at its own
    // length.
    EXPECT_EQ(first->VehiclePositionComponent.HeadSegPos, 4);
    EXPECT_EQ(first->VehicleSegmentInfoComponent.HeadSegment->vehiclesBacksInSegment.size(), 1u)
        << "seen at once by a further spawn";
    // Within one frame: each lane has room for one vehicle at its start.
    for (int spawn = 0; spawn < 20; ++spawn)
        traffic.SpawnVehicleInAnySegment(4, 5);
    ASSERT_EQ(traffic.ActiveVehiclesAmount(), 2);
    EXPECT_NE(traffic.Vehicles()[0]->VehicleSegmentInfoComponent.HeadSegment,
              traffic.Vehicles()[1]->VehicleSegmentInfoComponent.HeadSegment);

    // Both lanes end in dead ends, so every vehicle leaves; a second one on the long lane.
    Lane(12, 200);
    // The second controller is built after the third lane was added and generates its own network,
    // so it starts without vehicles.
    TrafficSimulationController dual(Pieces());
    std::vector<const VehicleData*> vehicles;
    for (int spawn = 0; spawn < 40 && vehicles.size() < 2; ++spawn) {
        // A try gives null when the vehicle does not fit where it was to be placed, so the loop
        // repeats until two have been added.
        if (const VehicleData* added = dual.SpawnVehicleInAnySegment(4, 5))
            vehicles.push_back(added);
    }
    ASSERT_EQ(vehicles.size(), 2u);
    std::vector<const VehicleData*> destroyed;
    // Only the addresses are noted, and the vehicles are not used through them after the event.
    dual.OnVehicleDestroyed.Add(this, [&](VehicleData& vehicle) { destroyed.push_back(&vehicle); });
    // The 600 frames make up 10 seconds. A vehicle of length 4 has 8 units to go on a lane of 12,
    // under 2 seconds at full speed.
    for (int frame = 0; frame < 600 && dual.ActiveVehiclesAmount() > 0; ++frame)
        dual.Update(1.0f / 60);
    EXPECT_EQ(dual.ActiveVehiclesAmount(), 0);
    EXPECT_EQ(destroyed.size(), 2u);
}

TEST_F(Roads, TwoVehiclesMarkedInOneFrameAreRemovedTheLaterFirst)
{
    Lane(12);
    Lane(12, 100);
    TrafficSimulationController traffic(Pieces());
    std::vector<VehicleData*> vehicles;
    for (int spawn = 0; spawn < 40 && vehicles.size() < 2; ++spawn) {
        if (VehicleData* added = traffic.SpawnVehicleInAnySegment(4, 5))
            vehicles.push_back(added);
    }
    ASSERT_EQ(vehicles.size(), 2u);
    std::vector<VehicleData*> destroyed;
    traffic.OnVehicleDestroyed.Add(this, [&](VehicleData& vehicle) { destroyed.push_back(&vehicle); });
    // Both are marked by hand, without an update, so that they are removed in the same call.
    vehicles[0]->ShouldBeRemoved = vehicles[1]->ShouldBeRemoved = true;
    traffic.RemoveMarkedVehicles();
    // Going from the end of the list keeps the positions of those not yet visited valid while
    // entries are erased. Handlers see the vehicles in this reverse order.
    EXPECT_EQ(destroyed, (std::vector<VehicleData*>{vehicles[1], vehicles[0]}));
    EXPECT_EQ(traffic.ActiveVehiclesAmount(), 0);
}

TEST_F(Roads, AVehicleViewFacesWhereItCameFrom)
{
    Lane(10);
    Lane(10, 10);
    TrafficSimulationController traffic(Pieces());
    SegmentData& in = *traffic.Network().Segments[0];
    SegmentData& out = *traffic.Network().Segments[1];
    auto& view = SceneObject::Create("Car").AddComponent<VehicleView>();

    const auto vehicle = VehicleOn(in, 4, 4);
    view.SetEntity(*vehicle);
    // With the head at 4 and a length of 4, the middle is at 2.
    EXPECT_NEAR(view.Object().Position().z, 2, 1e-4f);
    // The view points against the driving direction: the lane runs along +z, the view's forward
    // along -z.
    EXPECT_GT(glm::dot(view.Object().Forward(), -Axis::Forward), 0.999f) << "already on its first placement";

    // Its head has crossed over, its centre has not.
    const auto crossing = VehicleOn(out, 1, 4);
    crossing->VehicleSegmentInfoComponent.PreviousSegment = &in;
    // The length of the previous segment is needed to measure back across the join. The head is at
    // 1 and the middle 2 behind it, at -1, which is 1 before the end of the old segment, near z =
    // 9.
    crossing->VehicleSegmentInfoComponent.PreviousSegmentLength = in.SegmentConfigComponent.Length;
    crossing->VehicleSegmentInfoComponent.IsBackInPreviousSegment = true;
    view.SetEntity(*crossing);
    EXPECT_NEAR(view.Object().Position().z, in.SegmentConfigComponent.Length - 1, 1e-3f);
    EXPECT_GT(glm::dot(view.Object().Forward(), -Axis::Forward), 0.999f);
}

} // namespace
} // namespace Zavrinto::Game
