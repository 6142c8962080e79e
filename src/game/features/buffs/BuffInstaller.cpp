/*
 * Binds the buff model, service and data provider into a container, each under its interface, such
 * as the IBuffModel that BuffDataProvider takes.
 */
#include "game/features/buffs/BuffInstaller.h"

#include "engine/container/Container.h"
#include "game/features/buffs/BuffDataProvider.h"
#include "game/features/buffs/BuffModel.h"
#include "game/features/buffs/BuffService.h"

namespace Zavrinto::Game {

void BuffInstaller::InstallBindings(Engine::Container& container)
{
    container.Bind<BuffModel>().As<IBuffModel>();
    container.Bind<BuffService>().As<IBuffService>();
    container.Bind<BuffDataProvider>().As<IBuffDataProvider>();
}

} // namespace Zavrinto::Game
