#pragma once

#include <string>

namespace Engine {
class SceneObject;
}

namespace Zavrinto::Core {

/// For modules that native code calls back.
struct ModularityUtils {
    /// A new object below the registry's own, for a module's listener components.
    static Engine::SceneObject& CreateModularityChild(std::string name);
    /// The address to give a native class: "(singleton) Modularity/Child/". Throws for an object that is elsewhere.
    static std::string GetModuleSceneObjectPath(const Engine::SceneObject& sceneObject);
    static bool IsCodeExecutedInEngineContext();
};

} // namespace Zavrinto::Core
