#pragma once

namespace Engine {
class Container;
}

namespace Zavrinto::Core {

/// Binds IPortalService. Needs ICoreNetworkHttp and IDeviceInfoService.
struct PortalInstaller {
    void InstallBindings(Engine::Container& container);
};

} // namespace Zavrinto::Core
