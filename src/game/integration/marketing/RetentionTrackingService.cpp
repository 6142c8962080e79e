/*
 * Listens for player activity updates and passes the days since registration to each injected
 * IRetentionTracker. An update counts only if there is a session, its player has accepted
 * attribution events, and this is the first login of the day. Initialize subscribes and Dispose
 * ends the subscription.
 */
#include "game/integration/marketing/RetentionTrackingService.h"

#include "game/features/player/IPlayerProfileDataProvider.h"
#include "game/features/player/PlayerProfileMessages.h"
#include "game/integration/marketing/IRetentionTracker.h"
#include "game/shell/DPL.h"
#include "zavcore/message_hub/IMessageHubService.h"
#include "zavcore/portal/IPortalService.h"

namespace Zavrinto::Game {

RetentionTrackingService::RetentionTrackingService(Core::IPortalService& portalService,
                                                   Core::IMessageHubService& messageHubService)
    : _portalService(portalService), _messageHubService(messageHubService)
{}

void RetentionTrackingService::Initialize()
{
    _messageHubService.Subscribe<PlayerProfileMessages::PlayerActivityUpdateMessage>(
        this, &RetentionTrackingService::OnPlayerActivityUpdated);
}

void RetentionTrackingService::Dispose()
{
    _messageHubService.UnsubscribeAll(this);
}

void RetentionTrackingService::OnPlayerActivityUpdated()
{
    // Read afresh on every update, so a changed consent counts from the next message on. Without a
    // session there is no consent to go by.
    const auto session = _portalService.CurrentSessionInfo();
    if (!session || !session->PrivacySettings.acceptedAttributionEvents)
        return;
    IPlayerProfileDataProvider& profile = DPL::PlayerProfileDataProvider();
    if (!profile.IsFirstLoginToday())
        return;

    // Read once before the loop, so that all trackers report the same number.
    const std::int64_t daysSinceRegistration = profile.GetDaysSinceRegistration();
    for (IRetentionTracker* tracker : _retentionTrackers.Get())
        tracker->TrackRetentionEvent(daysSinceRegistration);
}

} // namespace Zavrinto::Game
