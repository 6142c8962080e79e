/*
 * Registers the CRM service behind its interface, and under its own type the handler that connects
 * it to the game.
 */
#include "game/integration/crm/CrmInstaller.h"

#include "engine/container/Container.h"
#include "game/integration/crm/CrmServiceHandler.h"
#include "zavcore/crm/CoreCrmService.h"

namespace Zavrinto::Game {

void CrmInstaller::InstallBindings(Engine::Container& container)
{
    container.Bind<Core::CoreCrmService>().As<Core::ICrmService>();
    container.Bind<CrmServiceHandler>();
}

} // namespace Zavrinto::Game
