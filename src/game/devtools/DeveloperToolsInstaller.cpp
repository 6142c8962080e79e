/*
 * Binds the developer tools into the container, but only for a developer start. The launch options
 * are read first and decide whether anything else happens; then the console is enabled and the
 * action groups, the debug settings and the tutorial debug UI are bound.
 */
#include "game/devtools/DeveloperToolsInstaller.h"

#include "engine/container/Container.h"
#include "game/devtools/ApplicationDebugService.h"
#include "game/devtools/DeveloperConsole.h"
#include "game/devtools/TutorialDebugUi.h"
#include "game/devtools/console/ChestConsoleActions.h"
#include "game/devtools/console/CityConsoleActions.h"
#include "game/devtools/console/EditorConsoleActions.h"
#include "game/devtools/console/ManagerConsoleActions.h"
#include "game/devtools/console/PlayerLevelConsoleActions.h"
#include "game/devtools/console/PropertyConsoleActions.h"
#include "game/devtools/console/QuarterConsoleActions.h"
#include "game/devtools/console/ResourceConsoleActions.h"
#include "game/devtools/console/TutorialConsoleActions.h"
#include "game/features/cheats/CheatModel.h"
#include "game/shell/config/LaunchOptions.h"
#include "zavcore/ui/IUiService.h"

namespace Zavrinto::Game {

void DeveloperToolsInstaller::InstallBindings(Engine::Container& container)
{
    // The options may be absent from the container, and that counts as a normal start, so they
    // must be bound before this installer runs for the tools to appear.
    const auto* options = container.TryResolve<LaunchOptions>();
    if (!options || !options->Dev)
        return;
    Engine::DebugConsole::Instance().Enable();

    container.Bind<ChestConsoleActions>();
    container.Bind<CityConsoleActions>();
    container.Bind<EditorConsoleActions>();
    container.Bind<ManagerConsoleActions>();
    container.Bind<PlayerLevelConsoleActions>();
    container.Bind<PropertyConsoleActions>();
    container.Bind<QuarterConsoleActions>();
    // Bound under its interface, so that other code can ask for that instead of the console class.
    container.Bind<ResourceConsoleActions>().As<IResourceConsoleActions>();
    container.Bind<TutorialConsoleActions>();
    // The console needs the container itself besides two services. These are resolved when the
    // factory runs, not here, so they may be bound later than this line.
    container.BindFactory<DeveloperConsole>([](Engine::Container& context) {
        return std::make_unique<DeveloperConsole>(context, context.Resolve<Core::IUiService>(),
                                                  context.Resolve<CheatModel>());
    });
    container.Bind<ApplicationDebugService>();
    // NonLazy has it created even though nothing asks for it.
    container.BindComponent<TutorialDebugUi>().NonLazy();
}

} // namespace Zavrinto::Game
