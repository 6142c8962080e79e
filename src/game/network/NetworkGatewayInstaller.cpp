/*
 * Registers the network layer's services with the container: the gateway, the session chart, the
 * error services, the push receiver and the batch handler. After the bindings it makes one static
 * protobuf call that does not involve the container.
 */
#include "game/network/NetworkGatewayInstaller.h"

#include "engine/container/Container.h"
#include "game/integration/state_chart/StateFactory.h"
#include "game/network/BatchedIdleRequestsHandler.h"
#include "game/network/GameExceptionService.h"
#include "game/network/HttpErrorService.h"
#include "game/network/NetworkGateway.h"
#include "game/network/NetworkModel.h"
#include "game/network/StompMessageService.h"
#include "game/network/handlers/ProtoHandlerService.h"
#include "game/network/session/NetworkStateChart.h"
#include "game/network/wire/ProtobufAnyMapping.h"
#include "zavcore/message_hub/IMessageHubService.h"
#include "zavcore/portal/IPortalService.h"
#include "zavcore/routines/ICoroutineService.h"

namespace Zavrinto::Game {

void NetworkGatewayInstaller::InstallBindings(Engine::Container& container)
{
    container.Bind<ProtoHandlerService>();
    container.Bind<NetworkModel>();
    container.Bind<NetworkStateChart>();
    // Users of INetworkGateway get this class; WithdrawIdleActions and AcknowledgeIdleActions are
    // declared on the class itself, not as overrides.
    container.Bind<NetworkGateway>().As<INetworkGateway>();
    container.Bind<StompMessageService>();
    container.Bind<HttpErrorService>();
    container.Bind<GameExceptionService>();
    container.Bind<BatchedIdleRequestsHandler>();
    // Runs whenever the installer runs, not when a bound service is created.
    ProtobufValueTypes::FixEnums();
}

} // namespace Zavrinto::Game
