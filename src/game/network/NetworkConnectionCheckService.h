#pragma once

#include "engine/container/Lifecycle.h"
#include "engine/core/Owner.h"
#include "modules/application/EngineApplicationStateMessages.h"
#include "modules/application/IApplicationService.h"

namespace Zavrinto::Core {
class IMessageHubService;
}

namespace Zavrinto::Game {

/// Reloads when the game comes back after so long that its session is unlikely to hold. The main context owns it.
class NetworkConnectionCheckService final : public Engine::Owner,
                                            public Engine::IInitializable,
                                            public Engine::IDisposable {
public:
    static constexpr double MaxBackgroundTimeBeforeReloadInSeconds = 7200;

    NetworkConnectionCheckService(Core::IMessageHubService& hub, Modules::IApplicationService& application)
        : _hub(hub), _application(application)
    {}

    void Initialize() override;
    void Dispose() override;

private:
    void OnFocus(const Modules::EngineApplicationStateMessages::OnFocusMessage& message);

    Core::IMessageHubService& _hub;
    Modules::IApplicationService& _application;
    double _lastFocusLostTime = 0;
};

} // namespace Zavrinto::Game
