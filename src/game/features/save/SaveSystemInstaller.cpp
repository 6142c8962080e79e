/*
 * Registers the save service with the container, so that other code reaches it through
 * ISaveGameStateService.
 */
#include "game/features/save/SaveSystemInstaller.h"

#include "engine/container/Container.h"
#include "game/features/save/SaveGameStateService.h"

namespace Zavrinto::Game {

void SaveSystemInstaller::InstallBindings(Engine::Container& container)
{
    container.Bind<SaveGameStateService>().As<ISaveGameStateService>();
}

} // namespace Zavrinto::Game
