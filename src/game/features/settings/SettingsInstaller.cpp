/*
 * Binds the settings service and its model, the latter under two interfaces, so that mere readers
 * get no setter.
 */
#include "game/features/settings/SettingsInstaller.h"

#include "engine/container/Container.h"
#include "game/features/settings/SettingsService.h"

namespace Zavrinto::Game {

void SettingsInstaller::InstallBindings(Engine::Container& container)
{
    container.Bind<SettingsService>().As<ISettingsService>();
    container.Bind<SettingsModel>().As<ISettingsModel, ISettingsDataProvider>();
}

} // namespace Zavrinto::Game
