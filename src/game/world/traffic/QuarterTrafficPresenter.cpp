/*
 * Starts and stops the quarter's traffic and pairs simulated vehicles with the views that show
 * them. Hub messages and the quality callback all lead to UpdateTrafficController, which tests the
 * conditions afresh and then builds the controller or tears everything down. While traffic runs, a
 * delayed call keeps asking the factory for vehicles; each view arrives through a callback and is
 * paired with a vehicle, or destroyed if it gets none. The pairs stay in the map until the
 * controller reports a vehicle destroyed or Cleanup empties it.
 */
#include "game/world/traffic/QuarterTrafficPresenter.h"

#include "game/features/city/ICitiesDataProvider.h"
#include "game/features/quarter/QuarterMessages.h"
#include "game/shell/DPL.h"
#include "game/world/layout/CityGroupScenePositions.h"
#include "game/world/quality/GraphicSettingsProvider.h"
#include "game/world/traffic/RoadGraph.h"
#include "game/world/traffic/TrafficMessages.h"
#include "game/world/traffic/TrafficSimulationController.h"
#include "game/world/traffic/TrafficSimulationFactory.h"
#include "game/world/traffic/VehicleView.h"
#include "modules/clock/IClock.h"
#include "zavcore/feature_flags/FeatureFlagsModel.h"
#include "zavcore/message_hub/IMessageHubService.h"

namespace Zavrinto::Game {

using namespace Engine;

// Both are defined here because the header only declares TrafficSimulationController, and
// unique_ptr needs the complete type to delete it.
QuarterTrafficPresenter::QuarterTrafficPresenter() = default;
QuarterTrafficPresenter::~QuarterTrafficPresenter() = default;

void QuarterTrafficPresenter::Initialize()
{
    _messageHubService->Subscribe<QuarterMessages::QuarterBackgroundLoadedMessage>(
        this, &QuarterTrafficPresenter::UpdateTrafficController);
    _messageHubService->Subscribe<TrafficMessages::TrafficActiveChanged>(
        this, &QuarterTrafficPresenter::UpdateTrafficController);
    if (GraphicSettingsProvider* quality = _qualitySettingsProvider.TryGet())
        quality->RegisterCallback(QualitySettingType::TrafficSimulation,
                                  {this, &QuarterTrafficPresenter::UpdateTrafficController});
}

void QuarterTrafficPresenter::Dispose()
{
    // The callbacks go before Cleanup, so that none of them can start traffic again afterwards.
    if (GraphicSettingsProvider* quality = _qualitySettingsProvider.TryGet())
        quality->UnregisterCallback(QualitySettingType::TrafficSimulation,
                                    {this, &QuarterTrafficPresenter::UpdateTrafficController});
    if (Core::IMessageHubService* hub = _messageHubService.TryGet())
        hub->UnsubscribeAll(this);
    Cleanup();
}

bool QuarterTrafficPresenter::IsTrafficEnabled() const
{
    // Without a provider the quality setting has no say, and the other conditions decide.
    if (const GraphicSettingsProvider* quality = _qualitySettingsProvider.TryGet();
        quality && !quality->GetSettings<TrafficSimulationSettingValues>().IsTrafficEnabled)
        return false;
    if (!DPL::CitiesDataProvider().ShowTraffic())
        return false;
    const Game::TrafficConfiguration* configuration = _trafficSimulationFactory->TrafficConfiguration();
    if (!configuration || !configuration->IsEnabled)
        return false;
    return _featureFlagsModel->IsFeatureFlagActive(Core::FeatureFlags::TrafficSimulationEnabled);
}

void QuarterTrafficPresenter::UpdateTrafficController()
{
    // Either branch may be repeated: a running controller is kept, and a second Cleanup finds
    // nothing to do.
    if (IsTrafficEnabled())
        InitTrafficSpawner();
    else
        Cleanup();
}

void QuarterTrafficPresenter::InitTrafficSpawner()
{
    // A further signal must not build a second controller or start a second chain of timers.
    if (_trafficSimulationController)
        return;
    std::vector<const RoadPiece*> pieces;
    if (SceneObject* background = _cityGroupScenePositions->cityGroupBackgroundContainer.Get()) {
        for (const RoadPiece* piece : background->GetComponentsInChildren<RoadPiece>(Inactive::Include))
            pieces.push_back(piece);
    }
    _trafficSimulationController = std::make_unique<TrafficSimulationController>(std::move(pieces));
    _trafficSimulationController->OnVehicleDestroyed.Add(this, &QuarterTrafficPresenter::OnVehicleDestroyed);
    ScheduleSpawn();
    // The opening cars may appear on any segment, so the roads are populated from the start; later
    // ones come in through the spawn segments.
    for (int car = 0; car < _trafficSimulationFactory->TrafficConfiguration()->StartCarsAmount; ++car)
        TrySpawnCar(SpawnPlace::AnySegment);
}

void QuarterTrafficPresenter::ScheduleSpawn()
{
    const float seconds = _trafficSimulationFactory->TrafficConfiguration()->CarSpawnTimerInSeconds;
    // Fires once. OnDelayedCall books the next, so the period is read from the configuration each
    // time.
    _delayedCall =
        _clock->DelaySingleCall({this, &QuarterTrafficPresenter::OnDelayedCall}, TimeSpan::FromSeconds(seconds));
}

void QuarterTrafficPresenter::TrySpawnCar(SpawnPlace place)
{
    // Loads under way are not counted, so the first ones may all start even beyond the cap.
    if (!_trafficSimulationController || _trafficSimulationController->ActiveVehiclesAmount() >=
                                             _trafficSimulationFactory->TrafficConfiguration()->MaxCarsAmount)
        return;
    // The view may arrive after traffic has stopped, so SpawnCar looks at the controller again.
    StartCoroutine(_trafficSimulationFactory->CreateRandomVehicle(
        &Object(), {this, [this, place](VehicleView& view) { SpawnCar(view, place); }}));
}

void QuarterTrafficPresenter::OnDelayedCall()
{
    // This call has fired and must not be removed later by Cleanup. The next one is booked even if
    // the cap blocked this spawn, so cars follow once there is room.
    _delayedCall = nullptr;
    TrySpawnCar(SpawnPlace::SpawnSegment);
    ScheduleSpawn();
}

void QuarterTrafficPresenter::SpawnCar(VehicleView& view, SpawnPlace place)
{
    // Stays null if traffic stopped during the load or the controller returns no vehicle. The view
    // is then destroyed, as it would never enter the map through which Cleanup finds views.
    VehicleData* vehicle = nullptr;
    if (_trafficSimulationController)
        vehicle = place == SpawnPlace::AnySegment
                      ? _trafficSimulationController->SpawnVehicleInAnySegment(view.Length, view.MaxSpeed)
                      : _trafficSimulationController->SpawnVehicleInSpawnSegment(view.Length, view.MaxSpeed);
    if (!vehicle) {
        view.Object().Destroy();
        return;
    }
    view.SetEntity(*vehicle);
    _vehiclesEntityViews.insert_or_assign(vehicle, Handle(&view));
}

void QuarterTrafficPresenter::OnVehicleDestroyed(VehicleData& vehicle)
{
    const auto found = _vehiclesEntityViews.find(&vehicle);
    if (found == _vehiclesEntityViews.end())
        return;
    if (VehicleView* view = found->second.Get()) {
        view->ClearEntity();
        view->Object().Destroy();
    }
    _vehiclesEntityViews.erase(found);
}

void QuarterTrafficPresenter::LateTick()
{
    // Asks the city model alone: once its flag is off, simulation and views stand still, even
    // before a message leads to Cleanup.
    if (!DPL::CitiesDataProvider().ShowTraffic())
        return;
    // Simulated before the views are updated, so that they show this frame's state.
    if (_trafficSimulationController)
        _trafficSimulationController->Update();
    for (const auto& [vehicle, view] : _vehiclesEntityViews) {
        if (VehicleView* shown = view.Get())
            shown->UpdateView();
    }
}

void QuarterTrafficPresenter::Cleanup()
{
    // A call left pending would fire after the stop and, through ScheduleSpawn, keep booking new
    // ones.
    if (_delayedCall) {
        if (Modules::IClock* clock = _clock.TryGet())
            clock->RemoveDelayedCall(_delayedCall);
        _delayedCall = nullptr;
    }
    if (_trafficSimulationController) {
        // Our handler stays attached during this call, so a vehicle reported destroyed here still
        // leaves the map in the usual way. The loop below takes the rest.
        _trafficSimulationController->Cleanup();
        _trafficSimulationController->OnVehicleDestroyed.RemoveAll(this);
    }
    for (const auto& [vehicle, view] : _vehiclesEntityViews) {
        if (VehicleView* shown = view.Get()) {
            shown->ClearEntity();
            shown->Object().Destroy();
        }
    }
    // Comes after the views have let go of their vehicles. The null pointer marks traffic as off
    // and lets InitTrafficSpawner build anew.
    _trafficSimulationController.reset();
    _vehiclesEntityViews.clear();
}

} // namespace Zavrinto::Game
