#pragma once

#include "game/features/notifications/INotificationDataProvider.h"

namespace Zavrinto::Core {
class IMessageHubService;
}

namespace Zavrinto::Game {

/// Remembers tapped notifications until the HUD has reacted. The main context owns it, but the taps outlast a reload.
class NotificationModel final : public INotificationDataProvider {
public:
    explicit NotificationModel(Core::IMessageHubService& hub) : _hub(hub) {}

    bool HasTappedNotification(NotificationType type) const override;
    void AddTappedNotification(NotificationType type);
    void ConsumeTappedNotification(NotificationType type);

private:
    Core::IMessageHubService& _hub;
};

} // namespace Zavrinto::Game
