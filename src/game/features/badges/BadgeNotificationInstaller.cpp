/*
 * Binds the badge feature into a container: the model together with the provider that works on it,
 * the provider again under its interface, and the service that starts and stops the handlers.
 */
#include "game/features/badges/BadgeNotificationInstaller.h"

#include "engine/container/Container.h"
#include "game/features/badges/BadgeNotificationDataProvider.h"
#include "game/features/badges/BadgeNotificationService.h"
#include "modules/helpers/DiContainerExtensions.h"

namespace Zavrinto::Game {

void BadgeNotificationInstaller::InstallBindings(Engine::Container& container)
{
    Modules::DiContainerExtensions::BindRestricted<BadgeNotificationModel, BadgeNotificationDataProvider>(container);
    container.Bind<BadgeNotificationDataProvider>().As<IBadgeNotificationDataProvider>();
    container.Bind<BadgeNotificationService>();
}

} // namespace Zavrinto::Game
