#pragma once

#include "engine/core/Handle.h"
#include "engine/math/Geometry.h"
#include "zavcore/message_hub/IMessage.h"

namespace Engine {
class SceneObject;
}

namespace Zavrinto::Modules {

/// The world camera's hub messages.
struct CameraMessages {
    /// Asks a camera service to focus on an object.
    struct MoveCameraToTarget : Core::IMessage {
        Engine::Handle<Engine::SceneObject> TargetTransform;
    };

    /// Asks a camera service to focus on a world position.
    struct MoveCameraToPosition : Core::IMessage {
        Engine::Vector3 TargetPosition{0, 0, 0};
    };

    /// The running focus request has arrived.
    struct CameraReachedTarget : Core::IMessage {};
};

} // namespace Zavrinto::Modules
