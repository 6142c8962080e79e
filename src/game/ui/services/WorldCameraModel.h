#pragma once

#include "engine/core/Handle.h"

namespace Engine {
class Camera;
}

namespace Zavrinto::Game {

/// The camera of the loaded city or quarter, for views that are anchored to the world. The scene's context owns it.
class WorldCameraModel {
public:
    /// Falls back to the main camera once that one is destroyed; null when there is none either.
    Engine::Camera* WorldCamera();
    void SetWorldCamera(Engine::Camera* camera);

private:
    Engine::Handle<Engine::Camera> _worldCamera;
};

} // namespace Zavrinto::Game
