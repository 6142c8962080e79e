/*
 * Places scene objects for modules below the modularity service's own object, turns such an object
 * into the path text for native code, and tells whether an engine runtime is present.
 */
#include "zavcore/modularity/ModularityUtils.h"

#include "engine/core/Exceptions.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "zavcore/modularity/ModularityService.h"

namespace Zavrinto::Core {

using namespace Engine;

SceneObject& ModularityUtils::CreateModularityChild(std::string name)
{
    // The result is ignored: the call lets the service set up the scene object that the next line
    // demands.
    ModularityService::Instance();
    return Require(ModularityService::ModularitySceneObject(), "The modularity scene object")
        .CreateChild(std::move(name));
}

std::string ModularityUtils::GetModuleSceneObjectPath(const SceneObject& sceneObject)
{
    // The walk starts at the object itself, so the one named SceneObjectName counts as part of its
    // own hierarchy.
    for (const SceneObject* object = &sceneObject; object; object = object->Parent()) {
        if (object->Name() == ModularityService::SceneObjectName)
            return sceneObject.Path() + "/";
    }
    throw std::invalid_argument("Can not find path of your SceneObject into the Modularity Hierarchy.");
}

bool ModularityUtils::IsCodeExecutedInEngineContext()
{
    return Runtime::TryCurrent() != nullptr;
}

} // namespace Zavrinto::Core
