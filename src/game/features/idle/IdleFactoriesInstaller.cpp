/*
 * Registers the building view factory under ITemplateViewFactory, so that consumers need to know
 * only that interface.
 */
#include "game/features/idle/IdleFactoriesInstaller.h"

#include "engine/container/Container.h"
#include "game/features/building/view/BuildingViewFactory.h"

namespace Zavrinto::Game {

void IdleFactoriesInstaller::InstallBindings(Engine::Container& container)
{
    container.Bind<BuildingViewFactory>().As<ITemplateViewFactory>();
}

} // namespace Zavrinto::Game
