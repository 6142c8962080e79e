/*
 * Runs each frame of traffic as a fixed chain of systems over shared vehicle and road data, and
 * adds and removes vehicles around it. Vehicles, lists and systems refer to segments by raw
 * pointer, while the network alone owns them. A spawn writes its vehicle into the segment's lists
 * at once, and the first system of the next frame rebuilds those lists.
 */
#include "game/world/traffic/TrafficSimulationController.h"

#include "engine/math/Random.h"
#include "engine/time/Time.h"
#include "game/world/traffic/RoadNetworkGenerator.h"

namespace Zavrinto::Game {

TrafficSimulationController::TrafficSimulationController(std::vector<const RoadPiece*> roadPieces)
    : _roadNetwork(RoadNetworkGenerator().GenerateNetwork(std::move(roadPieces)))
{
    for (const auto& segment : _roadNetwork.Segments) {
        _allSegments.push_back(segment.get());
        if (segment->SegmentConfigComponent.IsSpawnSegment)
            _segmentForSpawningDatas.push_back(segment.get());
    }
}

void TrafficSimulationController::Update()
{
    Update(Engine::Time::DeltaTime());
}

void TrafficSimulationController::Update(float deltaTime)
{
    if (!_isSimulationActive)
        return;
    // Intentions read the vehicle lists and free lengths that the first step rebuilds, and the
    // traffic types that crossings set. Movement uses the speed and distance that intentions
    // chose, and removal comes last because intentions set the marks.
    _calculateCarsInSegmentsSystem.Update(_roadNetwork.Segments, _vehicleDatas);
    _intersectionSystem.Update(_roadNetwork.Intersections);
    _vehicleMoveIntentionSystem.Update(_vehicleDatas);
    _vehicleMoveSystem.Update(_vehicleDatas, deltaTime);
    RemoveMarkedVehicles();
}

VehicleData* TrafficSimulationController::SpawnVehicleInAnySegment(float length, float maxSpeed)
{
    return SpawnCar(_allSegments, length, maxSpeed);
}

VehicleData* TrafficSimulationController::SpawnVehicleInSpawnSegment(float length, float maxSpeed)
{
    return SpawnCar(_segmentForSpawningDatas, length, maxSpeed);
}

SegmentData* TrafficSimulationController::GetRandomSegmentWithFreeSpace(const std::vector<SegmentData*>& roadSegments,
                                                                        float position, float size)
{
    constexpr int Draws = 10;
    if (roadSegments.empty())
        return nullptr;
    for (int draw = 0; draw < Draws; ++draw) {
        SegmentData* segment = roadSegments[Engine::Random::Shared().Range(0, static_cast<int>(roadSegments.size()))];
        if (segment->IsSpaceAvailable(position, size))
            return segment;
    }
    // Draws can repeat, so null here means ten misses and not that every segment is full.
    return nullptr;
}

VehicleData* TrafficSimulationController::SpawnCar(const std::vector<SegmentData*>& roadSegments, float length,
                                                   float maxSpeed)
{
    // The vehicle will fill the segment from 0 to its length, so a length of 4 asks for room of 4
    // around 2.
    SegmentData* segment = GetRandomSegmentWithFreeSpace(roadSegments, length * 0.5f, length);
    // The head starts at the vehicle's length, so on a segment no longer than that it would
    // already be at or past the end. No other segment is tried.
    if (!segment || length >= segment->SegmentConfigComponent.Length)
        return nullptr;

    auto vehicle = std::make_unique<VehicleData>();
    vehicle->VehicleConfigComponent.Speed = maxSpeed;
    vehicle->VehicleConfigComponent.Length = length;
    vehicle->VehiclePositionComponent.HeadSegPos = length;
    vehicle->VehiclePositionComponent.BackSegPos = 0;
    VehicleSegmentInfoComponent& info = vehicle->VehicleSegmentInfoComponent;
    info.HeadSegment = segment;
    info.SegmentLength = segment->SegmentConfigComponent.Length;
    info.NextNode = segment->SegmentConfigComponent.EndNode;
    vehicle->VehicleSegmentChangeIntention.NextSegment =
        info.NextNode ? info.NextNode->GetRandomNextSegment() : nullptr;

    // Seen by a further spawn before the next frame sorts the vehicles in.
    segment->vehiclesFrontsInSegment.push_back({length, length});
    segment->vehiclesBacksInSegment.push_back({0, length});

    ++_activeVehiclesAmount;
    return _vehicleDatas.emplace_back(std::move(vehicle)).get();
}

void TrafficSimulationController::RemoveMarkedVehicles()
{
    // Backwards, so that an erase shifts only vehicles already visited. The signed index lets an
    // empty list start at -1 and skip the loop.
    for (auto index = static_cast<std::ptrdiff_t>(_vehicleDatas.size()) - 1; index >= 0; --index) {
        if (!_vehicleDatas[index]->ShouldBeRemoved)
            continue;
        const std::unique_ptr<VehicleData> removed = std::move(_vehicleDatas[index]);
        _vehicleDatas.erase(_vehicleDatas.begin() + index);
        // Listeners find the vehicle gone from the list but still in the count.
        OnVehicleDestroyed.Emit(*removed);
        --_activeVehiclesAmount;
    }
}

void TrafficSimulationController::Cleanup()
{
    // Everything that points at segments is dropped before the network frees them.
    _segmentForSpawningDatas.clear();
    _allSegments.clear();
    _vehicleDatas.clear();
    _calculateCarsInSegmentsSystem.Forget();
    _roadNetwork.Clear();
    _activeVehiclesAmount = 0;
}

} // namespace Zavrinto::Game
