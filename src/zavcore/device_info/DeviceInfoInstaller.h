/*
 * Declares the binding step, with the container only forward-declared to keep its header out.
 */
#pragma once

namespace Engine {
class Container;
}

namespace Zavrinto::Core {

/// Binds IDeviceInfoService.
struct DeviceInfoInstaller {
    void InstallBindings(Engine::Container& container);
};

} // namespace Zavrinto::Core
