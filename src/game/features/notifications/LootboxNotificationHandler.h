#pragma once

#include "engine/container/Inject.h"
#include "game/integration/notifications/INotificationHandler.h"

namespace Zavrinto::Game {

class INotificationService;
class NotificationModel;

/// Tells an absent player when the next chest can be opened. The main context owns it.
class LootboxNotificationHandler final : public INotificationHandler {
public:
    void ScheduleNotifications() override;
    void HandleClickedNotification(const Engine::DeviceNotification& notification) override;

private:
    Engine::Inject<INotificationService> _notificationService;
    Engine::Inject<NotificationModel> _notificationModel;
};

} // namespace Zavrinto::Game
