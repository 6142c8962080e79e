#pragma once

#include "engine/scene/Component.h"

namespace Zavrinto::Core {
class IMessageHubService;
}

namespace Zavrinto::Modules {

/// Passes the engine's pause, focus and quit on to the hub. It belongs to the application's context, and so outlasts
/// every reload.
class EngineApplicationStatePublisher final : public Engine::Component {
private:
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

    Engine::Inject<Core::IMessageHubService> _messageHub;
};

} // namespace Zavrinto::Modules
