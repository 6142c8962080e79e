/*
 * Forwards registration and retention news to the attribution service, and holds the ids those
 * events go by. Retention reaches it from outside: it is bound as an IRetentionTracker, and
 * RetentionTrackingService calls TrackRetentionEvent with the day count. The private handlers take
 * a session, a player activity update and a pause message. TrackEvent is handed one event token.
 */
#pragma once

#include "engine/container/Lifecycle.h"
#include "game/integration/marketing/IRetentionTracker.h"
#include "modules/application/EngineApplicationStateMessages.h"
#include "zavcore/message_hub/IMessageHubService.h"
#include "zavcore/portal/IPortalService.h"

namespace Zavrinto::Game {

struct DotEnvConfig;

/// The ids under which the attribution service knows the game's events.
struct AttributionEventParams {
    static constexpr const char* GuestSuccessToken = "g7k2mq";
    static constexpr const char* Retention2dToken = "r2v8xn";
    static constexpr const char* Retention3dToken = "r3c5jw";
    static constexpr const char* Retention7dToken = "r7h4tz";
    static constexpr const char* PurchaseDone = "p9d6bs";
    static constexpr const char* TutorialStarted = "t1f3ly";
    static constexpr const char* UserIdKey = "user";
    static constexpr const char* GameId = "kestro";

    static std::string GetUserId(const std::string& marketId, const std::string& playerId);
};

/// Reports registration and retention to the attribution service, as far as the player consents. The main context owns
/// it.
class AttributionTrackingService final : public Engine::Owner,
                                         public Engine::IInitializable,
                                         public Engine::IDisposable,
                                         public IRetentionTracker {
public:
    AttributionTrackingService(const DotEnvConfig& dotEnvConfig, Core::IPortalService& portalService,
                               Core::IMessageHubService& messageHubService);

    void Initialize() override;
    void Dispose() override;
    // RetentionTrackingService calls this only for a session whose player accepted attribution
    // events, and only while the profile reports the first login of the day.
    void TrackRetentionEvent(std::int64_t daysSinceRegistration) override;

private:
    void StartAttributionTracking();
    void OnRegisterSuccess(const Core::SessionInfoPtr& session);
    void OnPlayerActivityUpdated();
    void OnPause(const Modules::EngineApplicationStateMessages::OnPauseMessage& message);
    void TrackEvent(const char* eventToken);

    // These three are references and not owned, so the configuration and both services must
    // outlive this object.
    const DotEnvConfig& _dotEnvConfig;
    Core::IPortalService& _portalService;
    Core::IMessageHubService& _messageHubService;
};

} // namespace Zavrinto::Game
