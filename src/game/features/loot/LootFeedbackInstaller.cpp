/*
 * Registers the loot feedback service under its interface, so that callers need not know the
 * class.
 */
#include "game/features/loot/LootFeedbackInstaller.h"

#include "engine/container/Container.h"
#include "game/features/loot/LootFeedbackService.h"

namespace Zavrinto::Game {

void LootFeedbackInstaller::InstallBindings(Engine::Container& container)
{
    container.Bind<LootFeedbackService>().As<ILootFeedbackService>();
}

} // namespace Zavrinto::Game
