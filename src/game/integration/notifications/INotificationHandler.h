#pragma once

namespace Engine {
struct DeviceNotification;
}

namespace Zavrinto::Game {

/// A feature that has something to say while the game is in the background. List it in NotificationInstaller.
class INotificationHandler {
public:
    virtual ~INotificationHandler() = default;

    /// Called each time the game loses focus.
    virtual void ScheduleNotifications() = 0;
    /// Called for every tapped notification, whoever scheduled it.
    virtual void HandleClickedNotification(const Engine::DeviceNotification& notification) = 0;
};

} // namespace Zavrinto::Game
