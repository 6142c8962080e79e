/*
 * Binds the game's chart with the state factory and the model that it has injected, and beside
 * them the alert for failed loads.
 */
#include "game/shell/installers/GameStateInstaller.h"

#include "engine/container/Container.h"
#include "game/integration/state_chart/StateFactory.h"
#include "game/shell/GameStateChart.h"
#include "game/shell/GameStateChartModel.h"
#include "game/shell/LoadFailureAlert.h"

namespace Zavrinto::Game {

void GameStateInstaller::InstallBindings(Engine::Container& container)
{
    container.Bind<StateFactory>();
    container.Bind<GameStateChartModel>();
    container.Bind<GameStateChart>();
    container.Bind<LoadFailureAlert>();
}

} // namespace Zavrinto::Game
