#pragma once

#include "engine/container/Inject.h"

namespace Zavrinto::Core {
class ICoroutineService;
class ILocalizationService;
class IMessageHubService;
class IPortalService;
} // namespace Zavrinto::Core

namespace Zavrinto::Modules {
class IApplicationService;
}

namespace Zavrinto::Game {

class INetworkGateway;
class ISingleSignOnServiceHandler;
class NetworkModel;
class NetworkStateChart;

/// What the states of the session chart have in common. They are in a cycle with the chart that makes them.
class SessionServices {
protected:
    /// Leaves the choice of the world to the account server.
    static constexpr int AnyWorld = -1;

    Engine::Inject<NetworkStateChart> _chart;
    Engine::Inject<NetworkModel> _networkModel;
    Engine::Inject<INetworkGateway> _gateway;
    Engine::Inject<ISingleSignOnServiceHandler> _singleSignOn;
    Engine::Inject<Core::ICoroutineService> _coroutines;
    Engine::Inject<Core::ILocalizationService> _localization;
    Engine::Inject<Core::IMessageHubService> _hub;
    Engine::Inject<Core::IPortalService> _portal;
    Engine::Inject<Modules::IApplicationService> _application;
};

} // namespace Zavrinto::Game
