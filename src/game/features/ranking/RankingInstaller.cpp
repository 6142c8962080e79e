/*
 * Makes the container supply a RankingService wherever an IRankingService is asked for.
 */
#include "game/features/ranking/RankingInstaller.h"

#include "engine/container/Container.h"
#include "game/features/ranking/RankingService.h"

namespace Zavrinto::Game {

void RankingInstaller::InstallBindings(Engine::Container& container)
{
    container.Bind<RankingService>().As<IRankingService>();
}

} // namespace Zavrinto::Game
