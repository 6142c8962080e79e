#pragma once

#include "engine/container/Inject.h"

#include <string>

namespace Zavrinto::Core {
class IMessageHubService;
}
namespace Zavrinto::Modules {
class IApplicationService;
}

namespace Zavrinto::Game {

/// The way out when the game can't get past a loading screen: an alert whose button reloads. The main context owns it.
class LoadFailureAlert final : public Engine::Owner {
public:
    /// The reason goes to the log only.
    void Show(const std::string& reason);

private:
    void Reload();

    Engine::Inject<Core::IMessageHubService> _messageHubService;
    Engine::Inject<Modules::IApplicationService> _applicationService;
};

} // namespace Zavrinto::Game
