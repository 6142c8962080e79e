#pragma once

#include "engine/container/Lifecycle.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/SceneObject.h"
#include "modules/clock/DelayedCall.h"

#include <memory>

namespace Zavrinto::Core {
class FeatureFlagsModel;
class IMessageHubService;
} // namespace Zavrinto::Core

namespace Zavrinto::Modules {
class IClock;
}

namespace Zavrinto::Game {

class CityGroupScenePositions;
class GraphicSettingsProvider;
class TrafficSimulationController;
class TrafficSimulationFactory;
class VehicleView;
struct VehicleData;

/// Brings traffic to the quarter scene, whose context owns it on an object of its own. Traffic runs while the quality
/// setting, the city model, the configuration and the server's flag all allow it: the roads of the background that
/// is loaded when it starts, vehicles at once and then one per timer period, one simulation frame per late frame.
class QuarterTrafficPresenter final : public Engine::Component,
                                      public Engine::IInitializable,
                                      public Engine::IDisposable {
public:
    QuarterTrafficPresenter();
    ~QuarterTrafficPresenter() override;

    void Initialize() override;
    void Dispose() override;

    bool IsTrafficEnabled() const;
    /// Null while traffic is off.
    const TrafficSimulationController* Controller() const { return _trafficSimulationController.get(); }
    int VehicleViewCount() const { return static_cast<int>(_vehiclesEntityViews.size()); }

protected:
    void LateUpdate() override { LateTick(); }

private:
    enum class SpawnPlace { AnySegment, SpawnSegment };

    void LateTick();
    void UpdateTrafficController();
    void InitTrafficSpawner();
    void TrySpawnCar(SpawnPlace place);
    void OnDelayedCall();
    void SpawnCar(VehicleView& view, SpawnPlace place);
    void OnVehicleDestroyed(VehicleData& vehicle);
    void ScheduleSpawn();
    void Cleanup();

    Engine::Inject<CityGroupScenePositions> _cityGroupScenePositions;
    Engine::Inject<Core::IMessageHubService> _messageHubService;
    Engine::Inject<TrafficSimulationFactory> _trafficSimulationFactory;
    Engine::Inject<GraphicSettingsProvider> _qualitySettingsProvider;
    Engine::Inject<Modules::IClock> _clock;
    Engine::Inject<Core::FeatureFlagsModel> _featureFlagsModel;

    std::unique_ptr<TrafficSimulationController> _trafficSimulationController;
    Modules::DelayedCallPtr _delayedCall;
    Engine::OrderedMap<const VehicleData*, Engine::Handle<VehicleView>> _vehiclesEntityViews;
};

} // namespace Zavrinto::Game
