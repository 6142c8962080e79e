/*
 * Registers the property and structure services with the container, mostly under their interfaces,
 * so that users depend on IPropertyDataProvider or IPropertyService and not on the classes behind
 * them.
 */
#include "game/features/property/PropertyInstaller.h"

#include "engine/container/Container.h"
#include "game/features/property/PropertyDataProvider.h"
#include "game/features/property/PropertyService.h"
#include "game/features/property/PropertyUnlockResourceTraitHandler.h"
#include "game/features/structure/StructureDataProvider.h"
#include "game/features/structure/StructureListener.h"

namespace Zavrinto::Game {

void PropertyInstaller::InstallBindings(Engine::Container& container)
{
    container.Bind<PropertyDataProvider>().As<IPropertyDataProvider>();
    container.Bind<StructureDataProvider>().As<IStructureDataProvider>();
    // Bound under the general handler interface, not one of its own.
    container.Bind<PropertyUnlockResourceTraitHandler>().As<ITraitHandler>();
    container.Bind<PropertyService>().As<IPropertyService>();
    // Bound as itself, without an interface.
    container.Bind<StructureListener>();
}

} // namespace Zavrinto::Game
