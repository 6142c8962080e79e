/*
 * Registers the parts of the player profile, with all but the model bound to their interfaces.
 */
#include "game/features/player/PlayerProfileInstaller.h"

#include "engine/container/Container.h"
#include "game/features/player/PlayerProfileDataProvider.h"
#include "game/features/player/PlayerProfileModel.h"
#include "game/features/player/PlayerProfileService.h"
#include "game/features/player/PlayerXpTraitHandler.h"

namespace Zavrinto::Game {

void PlayerProfileInstaller::InstallBindings(Engine::Container& container)
{
    // Bound as itself, because the service and the data provider take the concrete class in their
    // constructors.
    container.Bind<PlayerProfileModel>();
    container.Bind<PlayerProfileService>().As<IPlayerProfileService>();
    container.Bind<PlayerProfileDataProvider>().As<IPlayerProfileDataProvider>();
    container.Bind<PlayerXpTraitHandler>().As<ITraitHandler>();
}

} // namespace Zavrinto::Game
