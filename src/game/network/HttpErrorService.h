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
    /// Offers a reload, which logs in again.
    void HandleConnectionLost();

    /// Whether a call that failed so is sent again rather than given up: no answer came, or the status says that the
    /// call may well pass later.
    static bool IsSentAgain(std::int64_t statusCode);

private:
    void ShowReloadPopup(std::string message);
    Engine::Callback<> ReloadAction(Modules::ReconnectReason reason);

    Core::IMessageHubService& _hub;
    Modules::IApplicationService& _application;
};

} // namespace Zavrinto::Game
