/*
 * Registers the tracking classes with the container: the two services under their interfaces, so
 * that users need only those, and the model and the connection listener without one.
 */
#include "game/features/tracking/EventTrackingInstaller.h"

#include "engine/container/Container.h"
#include "game/features/tracking/EventTrackingModel.h"
#include "game/features/tracking/EventTrackingService.h"
#include "game/features/tracking/NetworkTrackingListener.h"
#include "game/features/tracking/PerformanceTrackingService.h"

namespace Zavrinto::Game {

void EventTrackingInstaller::InstallBindings(Engine::Container& container)
{
    container.Bind<EventTrackingService>().As<IEventTrackingService>();
    container.Bind<PerformanceTrackingService>().As<IPerformanceTrackingService>();
    container.Bind<EventTrackingModel>();
    container.Bind<NetworkTrackingListener>();
}

} // namespace Zavrinto::Game
