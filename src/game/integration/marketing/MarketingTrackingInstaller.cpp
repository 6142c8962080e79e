#include "game/integration/marketing/MarketingTrackingInstaller.h"

#include "engine/container/Container.h"
#include "game/integration/marketing/AnalyticsTrackingService.h"
#include "game/integration/marketing/AttributionTrackingService.h"
#include "game/integration/marketing/RetentionTrackingService.h"

namespace Zavrinto::Game {

void MarketingTrackingInstaller::InstallBindings(Engine::Container& container)
{
    // In this order, so that both libraries have heard of the consent before retention is reported.
    container.Bind<AttributionTrackingService>().As<IRetentionTracker>();
    container.Bind<AnalyticsTrackingService>().As<IRetentionTracker>();
    container.Bind<RetentionTrackingService>();
}

} // namespace Zavrinto::Game
