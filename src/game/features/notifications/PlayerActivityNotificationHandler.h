#pragma once

#include "engine/container/Inject.h"
#include "game/integration/notifications/INotificationHandler.h"

namespace Zavrinto::Game {

class INotificationService;

/// Tells a player who has stayed away for a day how much city income is waiting. The main context owns it.
class PlayerActivityNotificationHandler final : public INotificationHandler {
public:
    void ScheduleNotifications() override;
    void HandleClickedNotification(const Engine::DeviceNotification&) override {}

private:
    Engine::Inject<INotificationService> _notificationService;
};

} // namespace Zavrinto::Game
