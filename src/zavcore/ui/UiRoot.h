#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Camera;
}

namespace Zavrinto::Core {

/// The parent of all layers, and the home of the UI camera. The scene's context creates it.
class UiRoot final : public Engine::Component {
public:
    /// Null until the first camera-space layer exists.
    Engine::Camera* UiCamera();

private:
    Engine::Handle<Engine::Camera> _uiCamera;
};

} // namespace Zavrinto::Core
