/*
 * Installs four framework modules in the registry, binds the handler that ties the registry to the
 * context, and initializes the registry on the spot. SingleSignOnInstaller later fetches its
 * module from this same registry, so it has to run after this one.
 */
#include "game/integration/modularity/ModularityInstaller.h"

#include "engine/container/Container.h"
#include "engine/core/Exceptions.h"
#include "zavcore/modularity/ModularityService.h"
#include "zavcore/shop/ShopModule.h"
#include "zavcore/single_sign_on/SingleSignOnModule.h"
#include "zavcore/support/SupportModule.h"
#include "zavcore/web_view/WebviewModule.h"

namespace Zavrinto::Game {

using namespace Core;

void ModularityInstaller::InstallBindings(Engine::Container& container)
{
    // Instance() gives a pointer, and Require turns it into the reference used below.
    ModularityService& modularity = Engine::Require(ModularityService::Instance(), "The module registry");
    modularity.Install<ShopModule>();
    modularity.Install<SingleSignOnModule>();
    modularity.Install<SupportModule>();
    modularity.Install<WebviewModule>();
    container.Bind<ModularityServiceDisposeHandler>();
    // Now rather than when the context starts: the installers that follow bind the modules' services.
    modularity.Initialize();
}

} // namespace Zavrinto::Game
