/*
 * Registers the tutorial model, its reader, the service and the listener, with the reader and the
 * service bound to their interfaces.
 */
#include "game/features/tutorial/TutorialInstaller.h"

#include "game/features/tutorial/TutorialDataProvider.h"
#include "game/features/tutorial/TutorialListener.h"
#include "game/features/tutorial/TutorialService.h"
#include "modules/helpers/DiContainerExtensions.h"

namespace Zavrinto::Game {

using namespace Modules::DiContainerExtensions;

void TutorialInstaller::InstallBindings(Engine::Container& container)
{
    // Another class that needs the model directly has to be added to these consumers.
    BindRestricted<TutorialModel>(container, Consumers<TutorialService, TutorialDataProvider>());
    container.Bind<TutorialDataProvider>().As<ITutorialDataProvider>();
    container.Bind<TutorialService>().As<ITutorialService>();
    container.Bind<TutorialListener>();
}

} // namespace Zavrinto::Game
