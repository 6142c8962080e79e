#pragma once

#include "game/features/notifications/NotificationType.h"
#include "game/integration/notifications/NotificationData.h"

namespace Zavrinto::Game {

/// Schedules the device's local notifications. All of them are withdrawn when the game regains focus.
class INotificationService {
public:
    /// The answer when no id is free or the given one is out of range; nothing was scheduled.
    static constexpr int InvalidId = -1;

    virtual ~INotificationService() = default;

    /// Until then nothing is scheduled.
    virtual void Initialize(bool pushNotificationsEnabled) = 0;

    /// Gives the id used. A notification under the same id is replaced.
    virtual int ScheduleNotification(const NotificationData& data) = 0;
    int ScheduleNotification(Engine::DateTime dateTime, const std::string& title, const std::string& text,
                             const std::optional<std::string>& notificationProfile = {},
                             const NotificationUserData& userData = {}, int predefinedId = 0)
    {
        return ScheduleNotification({dateTime, title, text, notificationProfile, userData, predefinedId});
    }

    virtual void CancelNotification(int id) = 0;
    /// Keeps the id out of the automatic choice for good.
    virtual void ReserveNotificationId(int id) = 0;
    virtual void ConsumeTappedNotification(NotificationType type) = 0;
};

} // namespace Zavrinto::Game
