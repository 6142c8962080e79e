/*
 * Registers the idle simulation under its own type, and the game state model as the provider of
 * game state data.
 */
#include "game/features/idle/IdleInstaller.h"

#include "engine/container/Container.h"
#include "game/features/idle/IdleSimulation.h"
#include "game/features/save/GameStateModel.h"

namespace Zavrinto::Game {

void IdleInstaller::InstallBindings(Engine::Container& container)
{
    container.Bind<IdleSimulation>();
    container.Bind<GameStateModel>().As<IGameStateDataProvider>();
}

} // namespace Zavrinto::Game
