/*
 * Registers the world's factories with the container in two groups: those bound as
 * ITemplateViewFactory, and those bound with no interface named.
 */
#include "game/world/FactoriesInstaller.h"

#include "engine/container/Container.h"
#include "game/features/city/view/CityGroupBackgroundFactory.h"
#include "game/features/property/view/PropertyViewFactory.h"
#include "game/features/quarter/view/QuarterUpgradeNotificationViewFactory.h"
#include "game/features/quarter/view/QuarterViewFactory.h"
#include "game/features/structure/view/StructureViewFactory.h"
#include "game/world/DecorationViewFactory.h"
#include "game/world/layout/CityGroupViewConfigurationFactory.h"
#include "game/world/traffic/TrafficSimulationFactory.h"

namespace Zavrinto::Game {

void FactoriesInstaller::InstallBindings(Engine::Container& container)
{
    // These four share one interface, so code that works with ITemplateViewFactory needs no
    // knowledge of the concrete classes. Another factory meant to be found that way needs the same
    // As call.
    container.Bind<QuarterViewFactory>().As<ITemplateViewFactory>();
    container.Bind<PropertyViewFactory>().As<ITemplateViewFactory>();
    container.Bind<StructureViewFactory>().As<ITemplateViewFactory>();
    container.Bind<QuarterUpgradeNotificationViewFactory>().As<ITemplateViewFactory>();
    // From here on nothing is bound to an interface, which leaves the concrete type as the key.
    container.Bind<CityGroupBackgroundFactory>();
    container.Bind<DecorationViewFactory>();
    container.Bind<TrafficSimulationFactory>();
    container.Bind<CityGroupViewConfigurationFactory>();
}

} // namespace Zavrinto::Game
