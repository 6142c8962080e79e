/*
 * Puts the localization service and the handler that starts it into the container.
 */
#include "game/integration/localization/LocalizationInstaller.h"

#include "engine/container/Container.h"
#include "game/integration/localization/LocalizationHandler.h"
#include "zavcore/localization/LocalizationService.h"

namespace Zavrinto::Game {

void LocalizationInstaller::InstallBindings(Engine::Container& container)
{
    // The service is a global instance that Loca uses too, so the existing one is bound instead of
    // a new one being made.
    container.BindInstance(Core::LocalizationService::Instance()).WithoutHooks();
    container.Bind<LocalizationHandler>();
}

} // namespace Zavrinto::Game
