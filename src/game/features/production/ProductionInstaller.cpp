/*
 * Binds the quarter and city production classes to their interfaces, so that other code can ask
 * for the interface alone. The two halves are separate pairs of service and data provider, and
 * CityProductionService needs the city data provider bound here for its constructor.
 */
#include "game/features/production/ProductionInstaller.h"

#include "engine/container/Container.h"
#include "game/features/production/CityProductionDataProvider.h"
#include "game/features/production/CityProductionService.h"
#include "game/features/production/QuarterProductionDataProvider.h"
#include "game/features/production/QuarterProductionService.h"

namespace Zavrinto::Game {

void ProductionInstaller::InstallBindings(Engine::Container& container)
{
    container.Bind<QuarterProductionService>().As<IQuarterProductionService>();
    container.Bind<QuarterProductionDataProvider>().As<IQuarterProductionDataProvider>();
    container.Bind<CityProductionService>().As<ICityProductionService>();
    container.Bind<CityProductionDataProvider>().As<ICityProductionDataProvider>();
}

} // namespace Zavrinto::Game
