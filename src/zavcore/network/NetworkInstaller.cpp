/*
 * Registers the network services in the container under their interfaces, and adds the settings
 * object for the chat.
 */
#include "zavcore/network/NetworkInstaller.h"

#include "engine/container/Container.h"
#include "zavcore/chat/ChatService.h"
#include "zavcore/network/CoreStompSocketService.h"
#include "zavcore/network/NetworkHttp.h"
#include "zavcore/network/WebsocketClient.h"

namespace Zavrinto::Core {

void NetworkInstaller::InstallBindings(Engine::Container& container)
{
    container.Bind<NetworkHttp>().As<ICoreNetworkHttp>();
    container.Bind<WebsocketClient>().As<IWebsocket>();
    // This class is a message callback too, but is not bound as one; in this installer that
    // interface leads to the chat.
    container.Bind<CoreStompSocketService>().As<ICoreStompSocketService>();
    // A ready-made object instead of a class to be built, because the limit of 100 messages is set
    // here.
    container.BindShared(
        std::make_shared<ChatConfiguration>(ChatConfiguration{.MaxAmountOfMessagesStoredInternally = 100}));
    container.Bind<ChatService>().As<IChatService, IStompSocketServiceMessageCallback>();
}

} // namespace Zavrinto::Core
