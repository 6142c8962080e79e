#include "engine/device/StandIns.h"

#include "engine/device/DeviceInfoStandIn.h"
#include "engine/device/NativeBridge.h"
#include "engine/device/NativeLoggerStandIn.h"
#include "engine/device/PaymentStandIn.h"
#include "engine/device/SecurePreferencesStandIn.h"
#include "engine/device/SingleSignOnStandIn.h"
#include "engine/device/WebviewStandIn.h"

namespace Engine {

void RegisterStandIns(NativeBridge& bridge)
{
    bridge.Register<DeviceInfoStandIn>();
    bridge.Register<SecurePreferencesStandIn>();
    bridge.Register<NativeLoggerStandIn>();
    bridge.Register<PaymentStandIn>();
    bridge.Register<SingleSignOnStandIn>();
    bridge.Register<WebviewStandIn>();
}

} // namespace Engine
