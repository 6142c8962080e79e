/*
 * Ties the badge handlers to loading: each finished city or quarter load starts them all, and
 * disposal stops them.
 */
#include "game/features/badges/BadgeNotificationService.h"

#include "game/features/city/CityStateMessages.h"
#include "game/features/quarter/QuarterStateMessages.h"

namespace Zavrinto::Game {

void BadgeNotificationService::Initialize()
{
    constexpr auto Start = &BadgeNotificationService::StartHandlers;
    _messageHubService.Subscribe<CityStateMessages::CityLoadingComplete>(this, Start);
    _messageHubService.Subscribe<QuarterStateMessages::QuarterLoadingComplete>(this, Start);
}

void BadgeNotificationService::Dispose()
{
    // The service's own subscriptions go first, so that no load message can start the handlers
    // again while they are being stopped.
    _messageHubService.UnsubscribeAll(this);
    for (BadgeNotificationBaseHandler* handler : Handlers())
        handler->StopHandler();
}

void BadgeNotificationService::StartHandlers()
{
    for (BadgeNotificationBaseHandler* handler : Handlers())
        handler->StartHandler();
}

} // namespace Zavrinto::Game
