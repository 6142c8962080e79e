/*
 * Hands the support module's service to the container, and offers the handler built on it under
 * its interface.
 */
#include "game/integration/support/SupportInstaller.h"

#include "engine/container/Container.h"
#include "game/integration/support/SupportServiceHandler.h"
#include "zavcore/modularity/ModularityService.h"
#include "zavcore/support/SupportModule.h"

namespace Zavrinto::Game {

using namespace Core;

void SupportInstaller::InstallBindings(Engine::Container& container)
{
    const auto& supportService = ModularityService::Instance()->Get<SupportModule>().SupportService();
    // The condition keeps the raw service to the handler; other classes go through
    // ISupportServiceHandler.
    container.BindShared(supportService).WhenInjectedInto<SupportServiceHandler>();
    container.Bind<SupportServiceHandler>().As<ISupportServiceHandler>();
}

} // namespace Zavrinto::Game
