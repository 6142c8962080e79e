/*
 * Binds the notification service, the model of tapped notifications and the two features that
 * schedule something.
 */
#include "game/integration/notifications/NotificationInstaller.h"

#include "engine/container/Container.h"
#include "game/features/notifications/LootboxNotificationHandler.h"
#include "game/features/notifications/NotificationModel.h"
#include "game/features/notifications/PlayerActivityNotificationHandler.h"
#include "game/integration/notifications/LocalNotificationService.h"

namespace Zavrinto::Game {

void NotificationInstaller::InstallBindings(Engine::Container& container)
{
    container.Bind<LocalNotificationService>().As<INotificationService>();
    container.Bind<NotificationModel>().As<INotificationDataProvider>();
    // LocalNotificationService collects whatever is bound as INotificationHandler through
    // InjectAll, so a further handler needs only a line like these.
    container.Bind<LootboxNotificationHandler>().As<INotificationHandler>();
    container.Bind<PlayerActivityNotificationHandler>().As<INotificationHandler>();
}

} // namespace Zavrinto::Game
