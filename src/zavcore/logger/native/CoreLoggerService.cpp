/*
 * Connects the native logger to a scene object by passing it the object's path, after giving that
 * object the component that receives the lines.
 */
#include "zavcore/logger/native/CoreLoggerService.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "zavcore/logger/native/CoreLoggerNativeBridge.h"
#include "zavcore/modularity/ModularityUtils.h"

namespace Zavrinto::Core {

void Logger::AndroidNativeWrapper::SetListener(Engine::SceneObject& listenerSceneObject)
{
    // Covers both getting the plug-in and calling it, so either failure ends in the log and not in
    // the service's constructor.
    try {
        const auto nativeLogger = Engine::NativeBridge::Instance().Get(MainClassName);
        nativeLogger->Call("SetListener", ModularityUtils::GetModuleSceneObjectPath(listenerSceneObject));
    } catch (const std::exception& failure) {
        Engine::Log::Error(std::string("Android CoreLogger plugin not found: ") + failure.what());
    }
}

CoreLoggerService::CoreLoggerService(Engine::SceneObject& listenerSceneObject)
    : _nativeWrapper(std::make_unique<Logger::AndroidNativeWrapper>())
{
    // The receiver goes on first, so that it is in place when the native side learns the path.
    listenerSceneObject.AddComponent<CoreLoggerNativeBridge>();
    _nativeWrapper->SetListener(listenerSceneObject);
}

} // namespace Zavrinto::Core
