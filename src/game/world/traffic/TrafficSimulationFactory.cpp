/*
 * Loads traffic assets in routines that pause at each load and go on with its result. A vehicle
 * passes through a random choice, the load, a copy under the parent and a check for its view
 * before the callback receives it. Every other way out ends without the callback.
 */
#include "game/world/traffic/TrafficSimulationFactory.h"

#include "game/integration/logger/LoggerGame.h"
#include "game/world/traffic/VehicleView.h"
#include "zavcore/logger/CoreLogger.h"

namespace Zavrinto::Game {

using namespace Engine;

TrafficSimulationFactory::TrafficSimulationFactory() : _random(Random::Shared().Next()) {}

Routine TrafficSimulationFactory::Initialize()
{
    const auto load = Assets::Instance().LoadAsync<Game::TrafficConfiguration>(
        _trafficSimulationCatalogue->TrafficConfiguration.Address);
    co_yield load;
    _trafficConfiguration = load->Result;
}

Routine TrafficSimulationFactory::CreateRandomVehicle(Handle<SceneObject> parent,
                                                      Callback<VehicleView&> completionCallback)
{
    const std::vector<AssetReference>& vehicles = _trafficSimulationCatalogue->Vehicles;
    if (vehicles.empty())
        co_return;
    // Copied, so the address is still there for the log after the wait, whatever happens to the
    // catalogue.
    const AssetReference reference = vehicles[_random.Range(0, static_cast<int>(vehicles.size()))];
    const auto load = Assets::Instance().LoadAsync<Template>(reference.Address);
    co_yield load;

    if (!load->Succeeded() || !load->Result) {
        Core::CoreLogger::ErrorFormat(LoggerGame::Game_Error, this,
                                      "Could not find Fetchable traffic vehicle asset for reference: {0}",
                                      reference.Address);
        co_return;
    }
    // Checked only now because the parent can die while the template loads.
    if (!parent)
        co_return;
    SceneObject& vehicle = load->Result->Instantiate(*parent);
    VehicleView* view = vehicle.GetComponent<VehicleView>();
    if (!view) {
        Core::CoreLogger::ErrorFormat(LoggerGame::Game_Error, this, "Traffic vehicle {0} has no vehicle view",
                                      reference.Address);
        vehicle.Destroy();
        co_return;
    }
    // Without a callback nobody would learn of the new vehicle, so it is destroyed again.
    if (completionCallback)
        completionCallback(*view);
    else
        vehicle.Destroy();
}

} // namespace Zavrinto::Game
