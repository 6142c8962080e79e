#pragma once

#include "engine/core/Signal.h"
#include "game/world/traffic/TrafficSystems.h"

#include <cstdint>
#include <vector>

namespace Zavrinto::Game {

class RoadPiece;

/// The traffic of one quarter scene: the road network made from its pieces, the vehicles on it, and one simulation
/// frame per Update. Its host owns it from switching traffic on until Cleanup, and never reuses it after that.
/// Listeners of OnVehicleDestroyed must not spawn or clean up during the call.
class TrafficSimulationController {
public:
    explicit TrafficSimulationController(std::vector<const RoadPiece*> roadPieces);

    /// With the removed vehicle, which dies once the listeners have returned.
    Engine::Signal<VehicleData&> OnVehicleDestroyed;

    std::int32_t ActiveVehiclesAmount() const { return _activeVehiclesAmount; }
    bool IsSimulationActive() const { return _isSimulationActive; }
    const RoadNetwork& Network() const { return _roadNetwork; }
    const VehicleList& Vehicles() const { return _vehicleDatas; }

    /// One simulation frame with the engine's frame time.
    void Update();
    void Update(float deltaTime);

    /// Null when no segment has room for it.
    VehicleData* SpawnVehicleInAnySegment(float length, float maxSpeed);
    VehicleData* SpawnVehicleInSpawnSegment(float length, float maxSpeed);
    /// Up to ten random draws from the list for one whose back list leaves room around `position`.
    static SegmentData* GetRandomSegmentWithFreeSpace(const std::vector<SegmentData*>& roadSegments, float position,
                                                      float size);

    void RemoveMarkedVehicles();
    /// Drops the network and the vehicles without telling anyone.
    void Cleanup();
    void SetActive(bool active) { _isSimulationActive = active; }

private:
    VehicleData* SpawnCar(const std::vector<SegmentData*>& roadSegments, float length, float maxSpeed);

    std::int32_t _activeVehiclesAmount = 0;
    bool _isSimulationActive = true;
    VehicleMoveSystem _vehicleMoveSystem;
    VehicleMoveIntentionSystem _vehicleMoveIntentionSystem;
    CalculateCarsInSegmentsSystem _calculateCarsInSegmentsSystem;
    IntersectionSystem _intersectionSystem;
    VehicleList _vehicleDatas;
    RoadNetwork _roadNetwork;
    std::vector<SegmentData*> _allSegments;
    std::vector<SegmentData*> _segmentForSpawningDatas;
};

} // namespace Zavrinto::Game
