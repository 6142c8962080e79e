/*
 * Binds the ad service, its timers and the reward queries to their interfaces.
 */
#include "game/features/ads/AdsInstaller.h"

#include "engine/container/Container.h"
#include "game/features/ads/AdsDataProvider.h"
#include "game/features/ads/AdsOfferTimerModel.h"
#include "game/features/ads/AdsService.h"

namespace Zavrinto::Game {

void AdsInstaller::InstallBindings(Engine::Container& container)
{
    container.Bind<AdsService>().As<IAdsService>();
    // AdsService takes the class and AdsDataProvider the interface; both need the same instance to
    // share timers.
    container.Bind<AdsOfferTimerModel>().As<IAdsOfferTimerModel>();
    container.Bind<AdsDataProvider>().As<IAdsDataProvider>();
}

} // namespace Zavrinto::Game
