#pragma once

#include "modules/application/IApplicationService.h"
#include "zavcore/network/ICoreNetworkHttp.h"

namespace Zavrinto::Core {
class IMessageHubService;
}

namespace Zavrinto::Game {

/// What the player sees when a call fails at the level of HTTP. The main context owns it.
class HttpErrorService final : public Engine::Owner {
public:
    HttpErrorService(Core::IMessageHubService& hub, Modules::IApplicationService& application)
        : _hub(hub), _application(application)
    {}

    void HandleHttpError(const std::string& error, const Core::HttpResponse& response);

private:
    void HandleConnectionLost();
    void ShowReloadPopup(std::string message);
    Engine::Callback<> ReloadAction(Modules::ReconnectReason reason);

    Core::IMessageHubService& _hub;
    Modules::IApplicationService& _application;
};

} // namespace Zavrinto::Game
