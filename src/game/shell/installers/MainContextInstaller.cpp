/*
 * Fills the main context in a fixed sequence: the loading screen, DPL and the preview camera
 * first, then five groups from the connection to the world, and the developer tools last. The
 * groups are plain functions that share nothing but the container. As binding order is also
 * initialisation order, both the sequence of the calls and the lines inside each group decide
 * which services start before others. A reload runs all of it again on a new container.
 */
#include "game/shell/installers/MainContextInstaller.h"

#include "engine/container/Container.h"
#include "engine/render/Camera.h"
#include "game/devtools/DeveloperToolsInstaller.h"
#include "game/features/actions/ActionsInstaller.h"
#include "game/features/ads/AdsInstaller.h"
#include "game/features/building/BuildingInstaller.h"
#include "game/features/cheats/CheatInstaller.h"
#include "game/features/idle/IdleFactoriesInstaller.h"
#include "game/features/idle/IdleInstaller.h"
#include "game/features/managers/ManagerInstaller.h"
#include "game/features/production/ProductionInstaller.h"
#include "game/features/property/PropertyInstaller.h"
#include "game/features/ranking/RankingInstaller.h"
#include "game/features/save/SaveSystemInstaller.h"
#include "game/features/settings/SettingsInstaller.h"
#include "game/features/shop/ShopInstaller.h"
#include "game/features/tracking/EventTrackingInstaller.h"
#include "game/integration/crm/CrmInstaller.h"
#include "game/integration/marketing/MarketingTrackingInstaller.h"
#include "game/integration/modularity/ModularityInstaller.h"
#include "game/integration/notifications/NotificationInstaller.h"
#include "game/integration/single_sign_on/SingleSignOnInstaller.h"
#include "game/integration/support/SupportInstaller.h"
#include "game/integration/ui/UiServiceInstaller.h"
#include "game/integration/web_view/WebViewInstaller.h"
#include "game/network/NetworkGatewayInstaller.h"
#include "game/network/NetworkRequestsInstaller.h"
#include "game/shell/DPL.h"
#include "game/shell/installers/FeaturesInstaller.h"
#include "game/shell/installers/GameStateInstaller.h"
#include "game/ui/audio/UiAudioInstaller.h"
#include "game/ui/loading/InitialLoadingScreenPresenter.h"
#include "game/world/FactoriesInstaller.h"
#include "game/world/effects/FxPresenter.h"
#include "game/world/previews/AssetPreviewFactory.h"
#include "game/world/quality/QualitySettingsCache.h"
#include "zavcore/device_info/DeviceInfoInstaller.h"
#include "zavcore/feature_flags/ABCohortInstaller.h"
#include "zavcore/feature_flags/FeatureFlagsInstaller.h"
#include "zavcore/network/NetworkInstaller.h"
#include "zavcore/portal/PortalInstaller.h"

namespace Zavrinto::Game {

using namespace Core;
using namespace Engine;

namespace {

// The first group, so its services initialise ahead of those in the four groups after it. Inside
// it, the network and the portal precede the requests, the gateway and the actions.
void InstallConnection(Container& container)
{
    container.Install<NetworkInstaller>();
    container.Install<PortalInstaller>();
    container.Install<DeviceInfoInstaller>();
    container.Install<NetworkRequestsInstaller>();
    container.Install<NetworkGatewayInstaller>();
    container.Install<ActionsInstaller>();
}

// Follows the connection, so what is bound here initialises after the network's services. The two
// tracking installers stand before the shop, the feature flags and the cohorts, and their services
// start in that order too.
void InstallOnlineServices(Container& container)
{
    container.Install<ModularityInstaller>();
    container.Install<NotificationInstaller>();
    container.Install<CheatInstaller>();
    container.Install<EventTrackingInstaller>();
    container.Install<MarketingTrackingInstaller>();
    container.Install<ShopInstaller>();
    container.Install<FeatureFlagsInstaller>();
    container.Install<ABCohortInstaller>();
    container.Install<CrmInstaller>();
    container.Install<RankingInstaller>();
    container.Install<WebViewInstaller>();
    container.Install<SupportInstaller>();
    container.Install<SingleSignOnInstaller>();
}

// Has to stay ahead of the game group: the chart bound there boots the game as soon as it
// initialises, and the interface's services should have had their turn by then.
void InstallInterface(Container& container)
{
    container.Install<UiServiceInstaller>();
    container.Install<UiAudioInstaller>();
}

// The chart is bound first, and so initialises before the features below it. What its first states
// do on entry can't count on those features having initialised.
void InstallGame(Container& container)
{
    container.Install<GameStateInstaller>();
    container.Install<FeaturesInstaller>();
    container.Install<IdleInstaller>();
    container.Install<ProductionInstaller>();
    container.Install<BuildingInstaller>();
    container.Install<PropertyInstaller>();
    container.Install<ManagerInstaller>();
    container.Install<AdsInstaller>();
    container.Install<SaveSystemInstaller>();
    container.Install<SettingsInstaller>();
}

void InstallWorld(Container& container)
{
    container.Install<FactoriesInstaller>();
    container.Install<IdleFactoriesInstaller>();
    // NonLazy makes the presenter together with the context, without waiting for another object to
    // ask for it.
    container.BindComponent<FxPresenter>().NonLazy();
    container.Bind<BuildingPreviewFactory>();
    container.Bind<StructurePreviewFactory>();
    // The container is handed an object that exists already, where the lines above let it make its
    // own.
    container.BindInstance(QualitySettingsCache::Instance());
}

} // namespace

void MainContextInstaller::InstallBindings(Container& container) const
{
    // Looked up in the scene and not created, so the main scene has to contain one.
    container.BindInScene<InitialLoadingScreenPresenter>();
    // Ahead of every service, as they read it while they initialise.
    container.Bind<DPL>();
    // The id keeps this camera apart from the ones that the city and quarter contexts bind without
    // an id. An injection has to name "PreviewCamera" to get it.
    container.BindInstance(previewCamera).WithId("PreviewCamera");

    InstallConnection(container);
    InstallOnlineServices(container);
    InstallInterface(container);
    InstallGame(container);
    InstallWorld(container);
    // Last, so the tools initialise after the services of all five groups.
    container.Install<DeveloperToolsInstaller>();
}

} // namespace Zavrinto::Game
