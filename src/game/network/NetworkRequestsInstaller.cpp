/*
 * Registers the message handlers through one function for each of five areas of the game, and then
 * the service that checks the connection.
 */
#include "game/network/NetworkRequestsInstaller.h"

#include "game/network/NetworkConnectionCheckService.h"
#include "game/network/handlers/ProtoHandlers.h"

namespace Zavrinto::Game {

void NetworkRequestsInstaller::InstallBindings(Engine::Container& container)
{
    BindSessionHandlers(container);
    BindEconomyHandlers(container);
    BindCityHandlers(container);
    BindProgressionHandlers(container);
    BindSocialHandlers(container);
    container.Bind<NetworkConnectionCheckService>();
}

} // namespace Zavrinto::Game
