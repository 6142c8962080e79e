#include "engine/device/Platform.h"

#include "engine/runtime/Runtime.h"

namespace Engine::Platform {

namespace {

struct PlatformChoice {
    RuntimePlatform Platform = RuntimePlatform::Android;
};

} // namespace

RuntimePlatform Current()
{
    return Global<PlatformChoice>().Platform;
}

void Override(RuntimePlatform platform)
{
    Global<PlatformChoice>().Platform = platform;
}

} // namespace Engine::Platform
