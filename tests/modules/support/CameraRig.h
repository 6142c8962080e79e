#pragma once

namespace Engine {
class SceneObject;
}

namespace Zavrinto::Modules {
class CameraController;
}

namespace Testing {

/// A world camera like the game's over a wide ground collider: orthographic, looking at the origin from above at an
/// angle, and following a finger without lag.
Zavrinto::Modules::CameraController& BuildCameraRig(Engine::SceneObject& root);

} // namespace Testing
