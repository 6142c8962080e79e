/*
 * Binds the upgrade feature: consumers ask for IUpgradeService, while the model is reserved for
 * UpgradeService, so other classes are not given its map to change.
 */
#include "game/features/upgrades/UpgradeInstaller.h"

#include "game/features/upgrades/UpgradeService.h"
#include "modules/helpers/DiContainerExtensions.h"

namespace Zavrinto::Game {

using namespace Modules::DiContainerExtensions;

void UpgradeInstaller::InstallBindings(Engine::Container& container)
{
    BindRestrictedWithInterfaces<UpgradeService, IUpgradeService>(container, Consumers<UpgradeResponseProtoHandler>());
    container.Bind<UpgradeModel>().WhenInjectedInto<UpgradeService>();
}

} // namespace Zavrinto::Game
