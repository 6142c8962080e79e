/*
 * Passes the player's id, consent and retention days to the one global AnalyticsLibrary.
 * Initialize subscribes to login, registration and profile activity. Login sets the user id, while
 * the other two lead to FollowConsent, which switches collection on or off. Retention days come
 * from outside through TrackRetentionEvent.
 */
#include "game/integration/marketing/AnalyticsTrackingService.h"

#include "engine/device/AnalyticsLibrary.h"
#include "engine/runtime/Runtime.h"
#include "game/features/player/PlayerProfileMessages.h"

namespace Zavrinto::Game {

namespace {

Engine::AnalyticsLibrary& Library()
{
    return Engine::Global<Engine::AnalyticsLibrary>();
}

} // namespace

AnalyticsTrackingService::AnalyticsTrackingService(Core::IPortalService& portalService,
                                                   Core::IMessageHubService& messageHubService)
    : _portalService(portalService), _messageHubService(messageHubService)
{}

void AnalyticsTrackingService::Initialize()
{
    _messageHubService.Subscribe(this, &AnalyticsTrackingService::OnAuthenticationSuccess);
    // The message type is spelled out because the handler takes no argument from which it could be
    // deduced.
    _messageHubService.Subscribe<PlayerProfileMessages::PlayerActivityUpdateMessage>(
        this, &AnalyticsTrackingService::OnPlayerActivityUpdated);
    _portalService.OnRegisterSuccess.Add(this, &AnalyticsTrackingService::FollowConsent);
}

void AnalyticsTrackingService::Dispose()
{
    // Both sources hold this object as a listener, so it has to leave both before it goes away.
    _portalService.OnRegisterSuccess.RemoveAll(this);
    _messageHubService.UnsubscribeAll(this);
}

void AnalyticsTrackingService::OnAuthenticationSuccess(const NetworkMessages::AuthenticationSuccessMessage& message)
{
    // Without session info there is no account to name, and the user id stays as it was.
    if (message.SessionInfo)
        Library().SetUserId(std::to_string(message.SessionInfo->AccountId));
}

void AnalyticsTrackingService::OnPlayerActivityUpdated()
{
    FollowConsent(_portalService.CurrentSessionInfo());
}

void AnalyticsTrackingService::FollowConsent(const Core::SessionInfoPtr& session)
{
    // Without a session the consent is not known, so the collection setting is left alone.
    if (session)
        Library().SetCollectionEnabled(session->PrivacySettings.acceptedAttributionEvents);
}

void AnalyticsTrackingService::TrackRetentionEvent(std::int64_t daysSinceRegistration)
{
    // Only these exact days send an event; day 4, for one, sends nothing. The caller has to pass
    // each day just once, since nothing here remembers what was sent.
    switch (daysSinceRegistration) {
    case 1: return Library().LogEvent(AnalyticsEvents::Retention1dEvent);
    case 2: return Library().LogEvent(AnalyticsEvents::Retention2dEvent);
    case 3: return Library().LogEvent(AnalyticsEvents::Retention3dEvent);
    case 7: return Library().LogEvent(AnalyticsEvents::Retention7dEvent);
    default: return;
    }
}

} // namespace Zavrinto::Game
