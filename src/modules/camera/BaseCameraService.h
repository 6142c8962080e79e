#pragma once

#include "engine/container/Lifecycle.h"
#include "engine/core/Handle.h"
#include "modules/camera/CameraMessages.h"

namespace Zavrinto::Core {
class IMessageHubService;
}

namespace Zavrinto::Modules {

class CameraController;

/// Base of a scene's service that turns the camera's move messages into focus requests. Its context owns it.
class BaseCameraService : public Engine::Owner, public Engine::IInitializable, public Engine::IDisposable {
public:
    void Initialize() override;
    void Dispose() override;

    void MoveCameraToTarget(Engine::SceneObject* transform);
    void MoveCameraToPosition(Engine::Vector3 position);

protected:
    BaseCameraService(Core::IMessageHubService& messageHubService, CameraController& cameraController);

    /// Where a service adds subscriptions of its own; Dispose ends those too.
    virtual void Initialize(Core::IMessageHubService& messageHubService) = 0;

    CameraController& Controller() const { return *_cameraController; }

private:
    void OnMoveCameraToTarget(const CameraMessages::MoveCameraToTarget& message);
    void OnMoveCameraToPosition(const CameraMessages::MoveCameraToPosition& message);

    Core::IMessageHubService& _messageHubService;
    Engine::Handle<CameraController> _cameraController;
};

} // namespace Zavrinto::Modules
