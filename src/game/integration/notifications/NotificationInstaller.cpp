#include "game/integration/notifications/NotificationInstaller.h"

#include "engine/container/Container.h"
#include "game/features/notifications/NotificationModel.h"
#include "game/integration/notifications/LocalNotificationService.h"

namespace Zavrinto::Game {

void NotificationInstaller::InstallBindings(Engine::Container& container)
{
    container.Bind<LocalNotificationService>().As<INotificationService>();
    container.Bind<NotificationModel>().As<INotificationDataProvider>();
}

} // namespace Zavrinto::Game
