/*
 * Hub messages for scheduling and cancelling a test notification, and for announcing a tapped one.
 */
#pragma once

#include "game/integration/notifications/NotificationData.h"
#include "zavcore/message_hub/IMessage.h"

namespace Zavrinto::Game {

struct NotificationMessages {
    // Carries the whole request, so the receiver needs no other source for it.
    struct ScheduleTestNotification : Core::IMessage {
        NotificationData Data;
    };

    struct CancelTestNotification : Core::IMessage {};

    /// INotificationDataProvider tells which.
    struct TappedNotificationAdded : Core::IMessage {};
};

} // namespace Zavrinto::Game
