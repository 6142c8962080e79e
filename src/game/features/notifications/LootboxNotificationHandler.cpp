/*
 * Schedules a device notification for the moment the next chest can be opened, and records a tap
 * on it in the notification model. One id links both halves: the notification is scheduled under
 * it, and a tap is recognised by it.
 */
#include "game/features/notifications/LootboxNotificationHandler.h"

#include "engine/device/LocalNotifications.h"
#include "engine/time/Time.h"
#include "game/features/chest/ChestVO.h"
#include "game/features/chest/IChestDataProvider.h"
#include "game/features/notifications/NotificationModel.h"
#include "game/integration/localization/Loca.h"
#include "game/integration/notifications/INotificationService.h"
#include "game/shell/DPL.h"

namespace Zavrinto::Game {

namespace {

constexpr int NotificationId = static_cast<int>(NotificationType::LootboxReady);

}

void LootboxNotificationHandler::ScheduleNotifications()
{
    // The device fires notifications by its own clock, not the server's.
    const ChestPtr chest = DPL::ChestDataProvider().GetNextClaimableChest();
    // With no chest, or one whose time has passed, there is nothing left to announce.
    if (!chest || Engine::Time::UtcNow() > chest->OpenableAt)
        return;

    namespace Keys = LocaKeys::Base::LocalNotificationMessage;
    _notificationService->ScheduleNotification({.DateTime = chest->OpenableAt,
                                                .Title = Loca::GetText(Keys::LootboxTitle),
                                                .Text = Loca::GetText(Keys::LootboxMessage),
                                                .Id = NotificationId});
}

void LootboxNotificationHandler::HandleClickedNotification(const Engine::DeviceNotification& notification)
{
    // Clicks on notifications of other kinds carry other ids and are ignored here.
    if (notification.Id == NotificationId)
        _notificationModel->AddTappedNotification(NotificationType::LootboxReady);
}

} // namespace Zavrinto::Game
