/*
 * Looks up the root's camera on demand and keeps it, searching again while none exists.
 */
#include "zavcore/ui/UiRoot.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace Zavrinto::Core {

Engine::Camera* UiRoot::UiCamera()
{
    if (!_uiCamera)
        _uiCamera = Object().GetComponent<Engine::Camera>();
    return _uiCamera;
}

} // namespace Zavrinto::Core
