/*
 * Declares how the container makes the UI classes: first the screen framework, then the game's
 * services for icons, input, cameras, previews and alerts. InstallFramework is static and binds
 * nothing of the second group, so a context that needs only screens can call it alone. Bindings
 * marked NonLazy are created without waiting for another class to ask for them.
 */
#include "game/integration/ui/UiServiceInstaller.h"

#include "engine/container/Container.h"
#include "engine/device/Platform.h"
#include "game/integration/ui/UiLoaderAssetReferenceTemplate.h"
#include "game/integration/ui/UiOnCloseUnloader.h"
#include "game/ui/alerts/UiAlertService.h"
#include "game/ui/alerts/UiConfirmationService.h"
#include "game/ui/icons/IconFactory.h"
#include "game/ui/icons/SpriteSheetCatalogue.h"
#include "game/ui/icons/UiConfigurationFactory.h"
#include "game/ui/icons/UiConfigurationsCatalogue.h"
#include "game/ui/loot/UnseenLootListener.h"
#include "game/ui/services/BackButtonService.h"
#include "game/ui/services/FullScreenLayersService.h"
#include "game/ui/services/InteractionBlockService.h"
#include "game/ui/services/WorldCameraModel.h"
#include "game/world/previews/ObjectPreviewRendererService.h"
#include "zavcore/ui/UiPool.h"
#include "zavcore/ui/UiRoot.h"
#include "zavcore/ui/UiService.h"
#include "zavcore/ui/UiServiceSettings.h"

namespace Zavrinto::Game {

using namespace Core;
using namespace Engine;

void UiServiceInstaller::InstallBindings(Container& container)
{
    InstallFramework(container);

    container.Bind<IconFactory>();
    container.Bind<UiConfigurationFactory>().As<INumberColorProvider>();
    container.Bind<InteractionBlockService>();
    container.Bind<FullScreenLayersService>();
    // Other classes, such as UiPresenterKestroBase, ask for the interface and not for this class.
    container.Bind<BackButtonService>().As<IBackButtonService>();
    container.Bind<BackButtonModel>();
    container.Bind<WorldCameraModel>();
    container.Bind<UnseenLootListener>();
    container.BindComponent<ObjectPreviewRendererRoot>();
    container.Bind<ObjectPreviewRendererService>();

    container.Bind<UiAlertService>();
    container.Bind<UiConfirmationService>();
    // The unloader only listens to the UI service, so no other class has to ask for it; NonLazy
    // gets it created and listening anyway.
    if (Platform::Current() == RuntimePlatform::Editor)
        container.Bind<UiOnCloseUnloader>().NonLazy();
}

void UiServiceInstaller::InstallFramework(Container& container)
{
    // Designated initializers must keep the order in which UiServiceSettings declares its fields.
    const UiServiceSettings settings{.StartPlaneDistance = 5,
                                     .PlaneDistanceBetweenLayerOrdinals = 10,
                                     .UseZAxisForLayerSort = true,
                                     .AssignCanvasSortingOrder = true};
    // The container shares ownership of a copy, as the local settings end with this call.
    container.BindShared(std::make_shared<UiServiceSettings>(settings));
    container.BindComponent<UiRoot>().NonLazy();
    container.BindComponent<UiPool>().NonLazy();
    // This loader treats each view as an AssetReferenceUiDefinition, so another kind of
    // IUiDefinition would need a different loader bound here.
    container.Bind<UiLoaderAssetReferenceTemplate>().As<IUiLoader>();
    container.Bind<UiService>().As<IUiService>().NonLazy();
}

} // namespace Zavrinto::Game
