#pragma once

#include "engine/container/Lifecycle.h"
#include "engine/scene/Component.h"

namespace Engine {
struct Finger;
}

namespace Zavrinto::Core {
class IMessageHubService;
}

namespace Zavrinto::Modules {

class CameraController;
class ITouchableObject;

/// Turns the first finger's touches on the world into calls on the ITouchableObject under it, and into hub messages.
/// A world scene's context makes one: `container.BindComponent<WorldTouchHandler>()`.
class WorldTouchHandler final : public Engine::Component, public Engine::IInitializable, public Engine::IDisposable {
public:
    WorldTouchHandler();

    /// The layers that a touch can hit.
    std::uint32_t layerMask;
    /// The real seconds after which a press is a long tap.
    float longTapThreshold;

    void Initialize() override;
    void Dispose() override;

    /// The one on the collider under the finger, or on its nearest ancestor; null when there is none.
    ITouchableObject* GetTouchableObjectWithRaycast(const Engine::Finger& finger) const;

private:
    void OnFingerDown(const Engine::Finger& finger);
    void OnFingerHeld(const Engine::Finger& finger);
    void OnFingerUp(const Engine::Finger& finger);
    void OnFingerTap(const Engine::Finger& finger);

    Engine::Inject<CameraController> _cameraController;
    Engine::Inject<Core::IMessageHubService> _messageHubService;
    bool _wasFingerDownOverUi = false;
    bool _wasFingerLongTapTriggered = false;
};

} // namespace Zavrinto::Modules
