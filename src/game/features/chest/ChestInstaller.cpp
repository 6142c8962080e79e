/*
 * Wires up the chest feature, with each class bound under interfaces rather than its own type.
 */
#include "game/features/chest/ChestInstaller.h"

#include "engine/container/Container.h"
#include "game/features/chest/ChestModel.h"
#include "game/features/chest/ChestService.h"
#include "game/features/chest/ChestTraitListener.h"
#include "game/features/chest/view/ChestViewFactory.h"

namespace Zavrinto::Game {

void ChestInstaller::InstallBindings(Engine::Container& container)
{
    container.Bind<ChestService>().As<IChestService>();
    container.Bind<ChestViewFactory>().As<ITemplateViewFactory>();
    // One binding serves both those who change the chests and those who only read them.
    container.Bind<ChestModel>().As<IChestModel, IChestDataProvider>();
    container.Bind<ChestTraitListener>().As<ITraitHandler>();
}

} // namespace Zavrinto::Game
