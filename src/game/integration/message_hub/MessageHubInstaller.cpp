/*
 * Binds the hub under its three interfaces, along with the main channel that the container hands
 * to MessageHubService and to no other class.
 */
#include "game/integration/message_hub/MessageHubInstaller.h"

#include "engine/container/Container.h"
#include "zavcore/message_hub/CoreDefaultChannel.h"
#include "zavcore/message_hub/MessageHubService.h"

namespace Zavrinto::Game {

using namespace Core;

void MessageHubInstaller::InstallBindings(Engine::Container& container)
{
    container.Bind<CoreMessageHubMainChannel>().As<IMessageHubMainChannel>().WhenInjectedInto<MessageHubService>();
    container.Bind<MessageHubService>().As<IMessageHubService, IMessageChannel, IAllMessageChannel>();
}

} // namespace Zavrinto::Game
