/*
 * Registers the city feature in the container, either in full or as a model alone. Both ways share
 * one set of bindings for the cities and quarters, so a service added there reaches both.
 */
#include "game/features/city/CityInstaller.h"

#include "engine/container/Container.h"
#include "game/features/city/CitiesModel.h"
#include "game/features/city/CityListener.h"
#include "game/features/city/CityService.h"
#include "game/features/quarter/QuarterDataProvider.h"
#include "game/features/quarter/QuarterListener.h"
#include "game/features/quarter/QuarterService.h"
#include "game/ui/overlays/ArrowListener.h"
#include "game/world/camera/CameraService.h"
#include "game/world/traffic/TrafficSimulationService.h"

namespace Zavrinto::Game {

namespace {

void BindCitiesAndQuarters(Engine::Container& container)
{
    container.Bind<CitiesModel>().As<ICitiesDataProvider>();
    container.Bind<QuarterDataProvider>().As<IQuarterDataProvider>();
    container.Bind<QuarterService>().As<IQuarterService>();
    container.Bind<CityService>().As<ICityService>();
}

} // namespace

// Adds camera, traffic and the city and arrow listeners to the shared set.
void CityInstaller::InstallBindings(Engine::Container& container)
{
    BindCitiesAndQuarters(container);
    container.Bind<CameraService>().As<ICameraService>();
    container.Bind<TrafficSimulationService>().As<ITrafficSimulationService>();
    container.Bind<QuarterListener>();
    container.Bind<CityListener>();
    container.Bind<ArrowListener>();
}

void CityInstaller::InstallModel(Engine::Container& container)
{
    BindCitiesAndQuarters(container);
    // The quarter listener is bound here as well, but CityListener is not, so this setup does not
    // stop the idle simulation when a city has loaded.
    container.Bind<QuarterListener>();
}

} // namespace Zavrinto::Game
