/*
 * Registers the classes of the managers feature with the container, mostly under the interfaces
 * that other code depends on.
 */
#include "game/features/managers/ManagerInstaller.h"

#include "engine/container/Container.h"
#include "game/features/managers/ManagerDataProvider.h"
#include "game/features/managers/ManagerListener.h"
#include "game/features/managers/ManagerModel.h"
#include "game/features/managers/ManagerResourceTraitHandler.h"
#include "game/features/managers/ManagerService.h"

namespace Zavrinto::Game {

void ManagerInstaller::InstallBindings(Engine::Container& container)
{
    container.Bind<ManagerService>().As<IManagerService>();
    container.Bind<ManagerDataProvider>().As<IManagerDataProvider>();
    container.Bind<ManagerModel>().As<IManagerModel>();
    // Bound under its own type, as it offers no interface for queries or commands and does its
    // work in response to messages.
    container.Bind<ManagerListener>();
    container.Bind<ManagerResourceTraitHandler>().As<ITraitHandler>();
}

} // namespace Zavrinto::Game
