#pragma once

#include "game/network/HttpCallWrapper.h"
#include "modules/application/IApplicationService.h"

namespace Zavrinto::Core {
class IMessageHubService;
}

namespace Zavrinto::Game {

/// What the player sees when the server refuses a call. The main context owns it.
class GameExceptionService final : public Engine::Owner {
public:
    GameExceptionService(Core::IMessageHubService& hub, Modules::IApplicationService& application)
        : _hub(hub), _application(application)
    {}

    /// Asks the caller's override first. False for an error that the client doesn't expect, which is still shown.
    bool Handle(const HttpCallWrapper& wrapper, ErrorType type, const std::string& message,
                const std::string& stackTrace);

private:
    void ShowErrorToPlayerAndReload(const std::string& path, ErrorType type, const std::string& message,
                                    const std::string& stackTrace);
    void ShowAlert(std::string text, Modules::ReconnectReason reason);

    Core::IMessageHubService& _hub;
    Modules::IApplicationService& _application;
};

} // namespace Zavrinto::Game
