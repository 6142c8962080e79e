/*
 * Keeps the tapped kinds in one global set, which all instances of the model share.
 */
#include "game/features/notifications/NotificationModel.h"

#include "engine/runtime/Runtime.h"
#include "game/integration/notifications/NotificationMessages.h"
#include "zavcore/message_hub/IMessageHubService.h"

#include <set>

namespace Zavrinto::Game {

namespace {

struct TappedNotifications {
    std::set<NotificationType> Types;
};

std::set<NotificationType>& Tapped()
{
    return Engine::Global<TappedNotifications>().Types;
}

} // namespace

bool NotificationModel::HasTappedNotification(NotificationType type) const
{
    return Tapped().contains(type);
}

void NotificationModel::AddTappedNotification(NotificationType type)
{
    // Stored before publishing, so receivers already find the tap. A repeated tap adds no second
    // entry but is still announced.
    Tapped().insert(type);
    _hub.Publish(NotificationMessages::TappedNotificationAdded{});
}

void NotificationModel::ConsumeTappedNotification(NotificationType type)
{
    // Erasing a kind that isn't there does nothing.
    Tapped().erase(type);
}

} // namespace Zavrinto::Game
