/*
 * Declares the analytics side of retention tracking, which callers reach through
 * IRetentionTracker. The service lives between Initialize, which subscribes its private handlers,
 * and Dispose, which removes them. It keeps no state of its own besides the two services it
 * listens to.
 */
#pragma once

#include "engine/container/Lifecycle.h"
#include "game/integration/marketing/IRetentionTracker.h"
#include "game/network/NetworkMessages.h"
#include "zavcore/message_hub/IMessageHubService.h"
#include "zavcore/portal/IPortalService.h"

namespace Zavrinto::Game {

// The names under which the events are logged. TrackRetentionEvent picks one by the day, so a new
// name also needs a case there.
struct AnalyticsEvents {
    static constexpr const char* Retention1dEvent = "retention_1d";
    static constexpr const char* Retention2dEvent = "retention_2d";
    static constexpr const char* Retention3dEvent = "retention_3d";
    static constexpr const char* Retention7dEvent = "retention_7d";
};

/// Reports retention to the analytics service, and switches its collection with the player's consent.
/// The main context owns it.
class AnalyticsTrackingService final : public Engine::Owner,
                                       public Engine::IInitializable,
                                       public Engine::IDisposable,
                                       public IRetentionTracker {
public:
    // Only stores the references; nothing is heard until Initialize has run.
    AnalyticsTrackingService(Core::IPortalService& portalService, Core::IMessageHubService& messageHubService);

    void Initialize() override;
    void Dispose() override;
    void TrackRetentionEvent(std::int64_t daysSinceRegistration) override;

private:
    void OnAuthenticationSuccess(const NetworkMessages::AuthenticationSuccessMessage& message);
    void OnPlayerActivityUpdated();
    // Takes the session as registration hands it over, or the current one after a profile update;
    // a null session changes nothing.
    void FollowConsent(const Core::SessionInfoPtr& session);

    // Held by reference, so both services must outlive this object, Dispose included.
    Core::IPortalService& _portalService;
    Core::IMessageHubService& _messageHubService;
};

} // namespace Zavrinto::Game
