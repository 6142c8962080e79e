/*
 * Registers DeviceInfoService under its interface, so users of the container can depend on
 * IDeviceInfoService alone.
 */
#include "zavcore/device_info/DeviceInfoInstaller.h"

#include "engine/container/Container.h"
#include "zavcore/device_info/DeviceInfoService.h"

namespace Zavrinto::Core {

void DeviceInfoInstaller::InstallBindings(Engine::Container& container)
{
    container.Bind<DeviceInfoService>().As<IDeviceInfoService>();
}

} // namespace Zavrinto::Core
