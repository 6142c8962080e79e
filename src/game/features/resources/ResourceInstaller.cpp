/*
 * Registers the services that change resources, the model that holds them and the service that
 * passes changes on to trait handlers.
 */
#include "game/features/resources/ResourceInstaller.h"

#include "engine/container/Container.h"
#include "game/features/resources/ResourceChangesService.h"
#include "game/features/resources/ResourceModel.h"
#include "game/features/resources/ResourceService.h"
#include "game/features/resources/TraitService.h"

namespace Zavrinto::Game {

void ResourceInstaller::InstallBindings(Engine::Container& container)
{
    container.Bind<ResourceService>().As<IResourceService>();
    container.Bind<ResourceChangesService>().As<IResourceChangesService>();
    container.Bind<TraitService>();
    // ResourceService writes through ResourceModel itself while readers use the interface, so both
    // must resolve to the same object.
    container.Bind<ResourceModel>().As<IResourceDataProvider>();
}

} // namespace Zavrinto::Game
