/*
 * Takes the web view service from its module and binds that same shared object, so the container
 * makes none of its own.
 */
#include "game/integration/web_view/WebViewInstaller.h"

#include "engine/container/Container.h"
#include "zavcore/modularity/ModularityService.h"
#include "zavcore/web_view/WebviewModule.h"

namespace Zavrinto::Game {

using namespace Core;

void WebViewInstaller::InstallBindings(Engine::Container& container)
{
    container.BindShared(ModularityService::Instance()->Get<WebviewModule>().WebviewService());
}

} // namespace Zavrinto::Game
