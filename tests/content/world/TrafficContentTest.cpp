/*
 * Checks the shipped traffic content: the vehicle templates, the lanes of each quarter size and a
 * long simulated drive. The fixture loads the catalogue, then the configuration it names, and
 * keeps a length and top speed for each vehicle. Tests turn a quarter's streets into road pieces,
 * hand those to a TrafficSimulationController and read its network back. The long drive also
 * spawns vehicles from the stored kinds and inspects the simulation after each update.
 */
#include "content/kit/Palette.h"
#include "content/world/QuarterStage.h"
#include "content/world/Traffic.h"
#include "engine/assets/Assets.h"
#include "engine/math/Random.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/world/traffic/RoadGraph.h"
#include "game/world/traffic/TrafficConfiguration.h"
#include "game/world/traffic/TrafficSimulationController.h"
#include "game/world/traffic/VehicleView.h"
#include "tests/zavcore/support/CoreTest.h"

#include <map>

namespace Zavrinto::Content {
namespace {

using namespace Engine;
using namespace Game;

constexpr QuarterSize Sizes[] = {QuarterSize::S1X2, QuarterSize::S2X2, QuarterSize::S2X3, QuarterSize::S3X3};

// The two numbers a spawn call needs, copied out so that the template's instance can be destroyed.
struct VehicleKind {
    float Length;
    float MaxSpeed;
};

struct TrafficContent : Testing::CoreTest {
    TrafficContent()
    {
        RegisterTraffic();
        // The catalogue holds the address of the configuration, so it has to be loaded first.
        catalogue = Assets::Instance().Load<TrafficSimulationCatalogue>(TrafficSimulationCatalogue::Address);
        configuration = Assets::Instance().Load<TrafficConfiguration>(catalogue->TrafficConfiguration.Address);
        for (const AssetReference& reference : catalogue->Vehicles) {
            SceneObject& vehicle = Assets::Instance().Load<Template>(reference.Address)->Instantiate();
            const VehicleView* view = vehicle.GetComponent<VehicleView>();
            // A template without a view adds a zeroed entry here, and the first test then reports
            // it by its address.
            kinds.push_back(view ? VehicleKind{view->Length, view->MaxSpeed} : VehicleKind{});
            vehicle.DestroyImmediate();
        }
    }

    /// The road pieces under the streets of a quarter's background.
    std::vector<const RoadPiece*> RoadsOf(QuarterSize size)
    {
        // The returned pointers refer to components beneath this root, so it must outlive them and
        // is not destroyed here.
        SceneObject& root = SceneObject::Create("Background");
        Traffic::AddRoadPieces(root, QuarterStage::Of(size).StreetNetwork());
        const std::vector<RoadPiece*> pieces = root.GetComponentsInChildren<RoadPiece>(Inactive::Include);
        return {pieces.begin(), pieces.end()};
    }

    // Opening cars take the any-segment call, later arrivals the spawn-segment one. The random
    // number indexes the kinds, so they must not be empty.
    VehicleData* Spawn(TrafficSimulationController& traffic, bool anywhere)
    {
        const VehicleKind& kind = kinds[Engine::Random::Shared().Range(0, static_cast<int>(kinds.size()))];
        return anywhere ? traffic.SpawnVehicleInAnySegment(kind.Length, kind.MaxSpeed)
                        : traffic.SpawnVehicleInSpawnSegment(kind.Length, kind.MaxSpeed);
    }

    std::shared_ptr<TrafficSimulationCatalogue> catalogue;
    std::shared_ptr<TrafficConfiguration> configuration;
    std::vector<VehicleKind> kinds;
};

TEST_F(TrafficContent, VehiclesFaceMinusZAndAreFastEnoughToReachADeadEnd)
{
    ASSERT_GE(catalogue->Vehicles.size(), 4u);
    for (const AssetReference& reference : catalogue->Vehicles) {
        SceneObject& vehicle = Assets::Instance().Load<Template>(reference.Address)->Instantiate();
        const VehicleView* view = vehicle.GetComponent<VehicleView>();
        ASSERT_NE(view, nullptr) << reference.Address;
        // Slower ones brake to a halt before they come close enough to a dead end to leave.
        EXPECT_GE(view->MaxSpeed, 3.5f) << reference.Address;

        const MeshRenderer* renderer = vehicle.GetComponentInChildren<MeshRenderer>();
        ASSERT_NE(renderer, nullptr) << reference.Address;
        const Mesh& mesh = *renderer->SharedMesh();
        // A full quarter's traffic stays a small part of what the software rasteriser draws in a frame.
        EXPECT_LE(mesh.TriangleCount(), 200) << reference.Address;
        // Spawning passes on this length and not the mesh, so a longer mesh would stick out of the
        // room the simulation gives it.
        EXPECT_GE(view->Length, mesh.LocalBounds().Size.z) << reference.Address;
        // Adds up z over the vertices in the lamp colour. Two at z = -2 give -4 and pass, while a
        // mesh with no such vertex leaves 0 and fails as well.
        float headlamps = 0;
        for (const MeshVertex& vertex : mesh.Vertices()) {
            if (vertex.Color == Palette::Lamplight.Packed())
                headlamps += vertex.Position.z;
        }
        EXPECT_LT(headlamps, 0) << reference.Address << " has its headlamps at -z";
    }
}

TEST_F(TrafficContent, EveryQuarterHasLanesThatLongVehiclesFitAndCrossingsThatTakeTurns)
{
    float longest = 0;
    for (const VehicleKind& kind : kinds)
        longest = std::max(longest, kind.Length);
    for (const QuarterSize size : Sizes) {
        TrafficSimulationController traffic(RoadsOf(size));
        const RoadNetwork& network = traffic.Network();
        int spawning = 0;
        int deadEnds = 0;
        for (const auto& segment : network.Segments) {
            // A back is followed into one previous segment only.
            EXPECT_GT(segment->SegmentConfigComponent.Length, longest);
            spawning += segment->SegmentConfigComponent.IsSpawnSegment ? 1 : 0;
            // No segment leads on from the end node of a dead end, so this is where vehicles go
            // out of the simulation.
            deadEnds += segment->SegmentConfigComponent.EndNode->ConnectedSegments.empty() ? 1 : 0;
        }
        EXPECT_EQ(spawning, 3) << "one at each road out of town";
        EXPECT_EQ(deadEnds, 3);
        EXPECT_GT(network.Intersections.size(), 4u);
        for (const auto& node : network.RoadNodes)
            EXPECT_LE(node->ConnectedSegments.size(), std::size_t(ComponentConstants::MaxSegmentsConnectedToOneNode));
    }
}

/// Drives the shipped configuration as the quarter's traffic host does, and watches every frame.
TEST_F(TrafficContent, TenMinutesOfTrafficFlowWithoutGridlockOrCollisions)
{
    constexpr float FrameSeconds = 1.0f / 60;
    // Ten minutes at 60 frames a second make 36,000 frames. The longest wait allowed is 1,800
    // frames, or 30 s, and the settling time is 3,600, or one minute.
    constexpr int Frames = 10 * 60 * 60;
    constexpr int LongestWait = 30 * 60;
    constexpr int SettledFrame = 60 * 60;

    for (const QuarterSize size : Sizes) {
        // The same checks run for each size, so a failure needs the size beside it to be traced.
        SCOPED_TRACE(static_cast<int>(size));
        TrafficSimulationController traffic(RoadsOf(size));
        int left = 0;
        traffic.OnVehicleDestroyed.Add(this, [&left](VehicleData&) { ++left; });
        for (int car = 0; car < configuration->StartCarsAmount; ++car)
            Spawn(traffic, true);
        ASSERT_GT(traffic.ActiveVehiclesAmount(), 0);

        // Converts the interval to whole frames and drops the fraction: 2.51 s would give 150. The
        // result is a divisor below, so the interval must span at least one frame.
        const int spawnFrames = static_cast<int>(configuration->CarSpawnTimerInSeconds / FrameSeconds);
        // Holds, for each vehicle, its last head position and the frame in which it was first seen
        // there.
        std::map<const VehicleData*, std::pair<float, int>> lastMove;
        int longestWait = 0;
        int collisions = 0;
        int crossingsOpenTwice = 0;
        for (int frame = 1; frame <= Frames; ++frame) {
            // The cap is tested only when a spawn is due, so a full town skips its turn and tries
            // again one interval later.
            if (frame % spawnFrames == 0 && traffic.ActiveVehiclesAmount() < configuration->MaxCarsAmount)
                Spawn(traffic, false);
            traffic.Update(FrameSeconds);

            // Built afresh from the vehicles present in this frame, so those that have left drop
            // out of the record.
            std::map<const VehicleData*, std::pair<float, int>> moved;
            for (const auto& vehicle : traffic.Vehicles()) {
                const float head = vehicle->VehiclePositionComponent.HeadSegPos;
                const auto found = lastMove.find(vehicle.get());
                // An unchanged position keeps the old frame number, and a new or moved vehicle
                // gets the current one. A vehicle last moved in frame 100 has waited 60 frames, or
                // 1 s, by frame 160. The comparison is exact, so even a slow creep counts as
                // moving.
                const bool still = found != lastMove.end() && found->second.first == head;
                moved[vehicle.get()] = {head, still ? found->second.second : frame};
                longestWait = std::max(longestWait, frame - moved[vehicle.get()].second);
            }
            lastMove = std::move(moved);

            // Every crossing starts with all its approaches open, so the checks begin once each has had its turn.
            if (frame <= SettledFrame)
                continue;
            for (const auto& segment : traffic.Network().Segments) {
                for (const VehicleSegmentData& front : segment->vehiclesFrontsInSegment) {
                    for (const VehicleSegmentData& back : segment->vehiclesBacksInSegment) {
                        // The back of the same vehicle lies exactly its length behind.
                        const bool own = std::abs(front.SegPosition - front.VehicleSize - back.SegPosition) < 1e-3f;
                        // Another vehicle's back between this front and its rear means an overlap.
                        // A front at 10 with size 4 covers 6 to 10, so a back at 8 counts and one
                        // at 10 does not. The margins keep touching vehicles and rounding out of
                        // the count.
                        if (!own && front.SegPosition > back.SegPosition + 1e-3f &&
                            front.SegPosition - front.VehicleSize < back.SegPosition - 1e-3f)
                            ++collisions;
                    }
                }
            }
            for (const auto& crossing : traffic.Network().Intersections) {
                // A group is busy as soon as one of its segments is not free. Two busy groups at
                // one crossing mean that traffic from different approaches is on it together.
                const auto busy = std::ranges::count_if(crossing->Groups, [](const IntersectionSegmentsGroup& group) {
                    return !group.AreAllSegmentsFree();
                });
                crossingsOpenTwice += busy > 1 ? 1 : 0;
            }
        }
        EXPECT_LT(longestWait, LongestWait) << "a vehicle stood still for " << longestWait / 60 << " s";
        EXPECT_EQ(collisions, 0);
        EXPECT_EQ(crossingsOpenTwice, 0) << "two approaches of one crossing were driven at once";
        EXPECT_GT(left, 20) << "vehicles drive through the town and out";
        EXPECT_GT(traffic.ActiveVehiclesAmount(), 0);
    }
}

} // namespace
} // namespace Zavrinto::Content
