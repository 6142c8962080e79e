#pragma once

#include "engine/container/Lifecycle.h"
#include "engine/core/Owner.h"
#include "game/network/NetworkMessages.h"
#include "modules/application/ApplicationMessages.h"

namespace Zavrinto::Core {
class IMessageHubService;
}

namespace Zavrinto::Game {

class IEventTrackingService;

/// Reports on the connection. A first loss is only remembered, also across a reload, and is reported when the
/// connection returns or fails again. The main context owns it.
class NetworkTrackingListener final : public Engine::Owner, public Engine::IInitializable, public Engine::IDisposable {
public:
    static constexpr char StatusLost[] = "lost";
    static constexpr char StatusReestablished[] = "re_established";

    NetworkTrackingListener(Core::IMessageHubService& hub, IEventTrackingService& tracking)
        : _hub(hub), _tracking(tracking)
    {}

    void Initialize() override;
    void Dispose() override;

private:
    void OnStartup();
    void OnRequestTimeout();
    void OnConnectionStatusChanged(const NetworkMessages::ConnectionStatusChangedMessage& message);
    void OnReload(const Modules::ApplicationMessages::OnReload& message);
    void NoteRestored();
    void NoteLoss(Modules::ReconnectReason reason);
    void SendConnectionEvent(const char* status);

    Core::IMessageHubService& _hub;
    IEventTrackingService& _tracking;
    double _lastStartupTime = 0;
};

} // namespace Zavrinto::Game
