/*
 * Binds the cheat service to its interface, and the model by its own type, which the service's
 * constructor takes.
 */
#include "game/features/cheats/CheatInstaller.h"

#include "engine/container/Container.h"
#include "game/features/cheats/CheatModel.h"
#include "game/features/cheats/CheatService.h"

namespace Zavrinto::Game {

void CheatInstaller::InstallBindings(Engine::Container& container)
{
    container.Bind<CheatService>().As<ICheatService>();
    container.Bind<CheatModel>();
}

} // namespace Zavrinto::Game
