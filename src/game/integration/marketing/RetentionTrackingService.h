#pragma once

#include "engine/container/Inject.h"
#include "engine/container/Lifecycle.h"

namespace Zavrinto::Core {
class IMessageHubService;
class IPortalService;
} // namespace Zavrinto::Core

namespace Zavrinto::Game {

class IRetentionTracker;

/// Tells the trackers how many days after registering a consenting player has come back. The main context owns it.
class RetentionTrackingService final : public Engine::Owner, public Engine::IInitializable, public Engine::IDisposable {
public:
    RetentionTrackingService(Core::IPortalService& portalService, Core::IMessageHubService& messageHubService);

    void Initialize() override;
    void Dispose() override;

private:
    void OnPlayerActivityUpdated();

    Core::IPortalService& _portalService;
    Core::IMessageHubService& _messageHubService;
    Engine::InjectAll<IRetentionTracker> _retentionTrackers;
};

} // namespace Zavrinto::Game
