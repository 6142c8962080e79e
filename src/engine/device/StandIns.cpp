#include "engine/device/StandIns.h"

#include "engine/device/NativeBridge.h"
#include "engine/device/NativeLoggerStandIn.h"

namespace Engine {

void RegisterStandIns(NativeBridge& bridge)
{
    bridge.Register<NativeLoggerStandIn>();
}

} // namespace Engine
