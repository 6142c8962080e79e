/*
 * Binds ActionLocator under its own type, the form in which AdsService asks for it.
 */
#include "game/features/actions/ActionsInstaller.h"

#include "engine/container/Container.h"
#include "game/features/actions/ActionLocator.h"

namespace Zavrinto::Game {

void ActionsInstaller::InstallBindings(Engine::Container& container)
{
    container.Bind<ActionLocator>();
}

} // namespace Zavrinto::Game
