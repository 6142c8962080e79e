/*
 * Chooses the ad agent by platform on each call: the editor gets AdsEditorAgent, any other
 * platform AdLibrary.
 */
#include "engine/device/AdAgent.h"

#include "engine/device/AdLibrary.h"
#include "engine/device/AdsEditorAgent.h"
#include "engine/device/Platform.h"
#include "engine/runtime/Runtime.h"

namespace Engine {

IAdAgent& AdAgent()
{
    if (Platform::Current() == RuntimePlatform::Editor)
        return Global<AdsEditorAgent>();
    return Global<AdLibrary>();
}

} // namespace Engine
