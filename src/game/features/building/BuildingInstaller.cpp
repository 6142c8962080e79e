/*
 * Registers the building feature's classes with the container.
 */
#include "game/features/building/BuildingInstaller.h"

#include "engine/container/Container.h"
#include "game/features/building/BuildingDataProvider.h"
#include "game/features/building/BuildingMilestoneListener.h"

namespace Zavrinto::Game {

void BuildingInstaller::InstallBindings(Engine::Container& container)
{
    container.Bind<BuildingDataProvider>().As<IBuildingDataProvider>();
    // Bound as itself: it acts on hub messages rather than on calls through an interface.
    container.Bind<BuildingMilestoneListener>();
}

} // namespace Zavrinto::Game
