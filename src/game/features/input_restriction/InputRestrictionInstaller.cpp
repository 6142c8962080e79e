/*
 * Binds the state of the input restriction and the service that edits it. Code outside the listed
 * consumers reads the state through the interface.
 */
#include "game/features/input_restriction/InputRestrictionInstaller.h"

#include "game/features/input_restriction/InputRestrictionModel.h"
#include "game/features/input_restriction/InputRestrictionService.h"
#include "modules/helpers/DiContainerExtensions.h"

namespace Zavrinto::Game {

class TutorialDebugUi;
class TutorialService;

using namespace Modules::DiContainerExtensions;

void InputRestrictionInstaller::InstallBindings(Engine::Container& container)
{
    // A class that takes InputRestrictionModel itself must be named in this list, for which a
    // forward declaration is enough.
    BindRestrictedWithInterfaces<InputRestrictionModel, IInputRestrictionDataProvider>(
        container, Consumers<InputRestrictionService, TutorialService, TutorialDebugUi>());
    container.Bind<InputRestrictionService>().As<IInputRestrictionService>();
}

} // namespace Zavrinto::Game
