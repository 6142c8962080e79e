/*
 * Binds what the UI test scene needs in one container: the UI framework through its own installer,
 * the service that opens the tested view, and the console actions that switch views.
 */
#include "game/devtools/tools/UiTestServiceInstaller.h"

#include "engine/container/Container.h"
#include "game/devtools/tools/ToolConsoleActions.h"
#include "game/devtools/tools/UiTestService.h"
#include "game/integration/ui/UiServiceInstaller.h"

namespace Zavrinto::Game {

void UiTestServiceInstaller::InstallBindings(Engine::Container& container)
{
    container.Install<UiServiceInstaller>();
    container.Bind<UiTestService>();
    container.Bind<UiTestConsoleActions>();
}

} // namespace Zavrinto::Game
