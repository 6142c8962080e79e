#include "engine/device/StandIns.h"

#include "engine/device/DeviceInfoStandIn.h"
#include "engine/device/NativeBridge.h"
#include "engine/device/NativeLoggerStandIn.h"
#include "engine/device/SecurePreferencesStandIn.h"

namespace Engine {

void RegisterStandIns(NativeBridge& bridge)
{
    bridge.Register<DeviceInfoStandIn>();
    bridge.Register<SecurePreferencesStandIn>();
    bridge.Register<NativeLoggerStandIn>();
}

} // namespace Engine
