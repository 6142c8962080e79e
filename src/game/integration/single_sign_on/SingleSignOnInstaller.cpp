/*
 * Makes the sign-on module's service available for injection and binds the two game classes for
 * signing in and linking accounts.
 */
#include "game/integration/single_sign_on/SingleSignOnInstaller.h"

#include "engine/container/Container.h"
#include "game/integration/single_sign_on/SingleSignOnServiceHandler.h"
#include "game/network/session/ConnectAccountService.h"
#include "zavcore/modularity/ModularityService.h"
#include "zavcore/single_sign_on/SingleSignOnModule.h"

namespace Zavrinto::Game {

using namespace Core;

void SingleSignOnInstaller::InstallBindings(Engine::Container& container)
{
    // The service already exists in the module, so it is shared and not created here.
    // ModularityInstaller must have installed the module before.
    container.BindShared(ModularityService::Instance()->Get<SingleSignOnModule>().SingleSignOnService());
    container.Bind<SingleSignOnServiceHandler>().As<ISingleSignOnServiceHandler>();
    container.Bind<ConnectAccountService>();
}

} // namespace Zavrinto::Game
