/*
 * Registers the settings provider, the value handlers and the service with the container, the
 * service under its interface.
 */
#include "game/world/quality/GraphicSettingsInstaller.h"

#include "engine/container/Container.h"
#include "game/world/quality/GraphicSettingsService.h"
#include "game/world/quality/GraphicsSettingsValueHandlers.h"

namespace Zavrinto::Game {

void GraphicSettingsInstaller::InstallBindings(Engine::Container& container)
{
    container.Bind<GraphicSettingsProvider>();
    // Binds the global object itself, so injected users get the same capabilities as code that
    // calls Instance() directly.
    container.BindInstance(DeviceCapabilities::Instance()).As<IDeviceCapabilities>();
    container.Bind<FpsGraphicsSettingsValueHandler>();
    container.Bind<ShadowGraphicsSettingsValueHandler>();
    container.Bind<ModelGraphicsSettingsValueHandler>();
    container.Bind<GraphicSettingsService>().As<IGraphicSettingsService>();
}

} // namespace Zavrinto::Game
