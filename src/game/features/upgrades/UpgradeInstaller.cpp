#include "game/features/upgrades/UpgradeInstaller.h"

#include "engine/container/Container.h"
#include "game/features/upgrades/UpgradeService.h"

namespace Zavrinto::Game {

void UpgradeInstaller::InstallBindings(Engine::Container& container)
{
    container.Bind<UpgradeService>().As<IUpgradeService>();
    container.Bind<UpgradeModel>().WhenInjectedInto<UpgradeService>();
}

} // namespace Zavrinto::Game
