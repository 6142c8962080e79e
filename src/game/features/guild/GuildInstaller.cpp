/*
 * Settles who can write the guild's state. Each model is bound for the services named as its
 * consumers, while other code gets a data provider interface to read from.
 */
#include "game/features/guild/GuildInstaller.h"

#include "game/features/guild/AuthorizationService.h"
#include "game/features/guild/GuildChatService.h"
#include "game/features/guild/GuildModel.h"
#include "game/features/guild/GuildSearchModel.h"
#include "game/features/guild/GuildService.h"
#include "modules/helpers/DiContainerExtensions.h"

namespace Zavrinto::Game {

using namespace Modules::DiContainerExtensions;

void GuildInstaller::InstallBindings(Engine::Container& container)
{
    // The chat service is a consumer because it sets the connected flag.
    BindRestrictedWithInterfaces<GuildModel, IGuildDataProvider>(container,
                                                                 Consumers<GuildService, GuildChatService>());
    BindRestrictedWithInterfaces<GuildSearchModel, IGuildSearchDataProvider>(container, Consumers<GuildService>());
    // Made without waiting for someone to ask for it, since it must be listening when a guild
    // update comes, or the guild's channel gets no callback.
    container.Bind<GuildChatService>().As<IGuildChatService>().NonLazy();
    container.Bind<GuildService>().As<IGuildService>();
    container.Bind<AuthorizationService>().As<IAuthorizationService>();
}

} // namespace Zavrinto::Game
