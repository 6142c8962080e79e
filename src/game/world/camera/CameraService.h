#pragma once

#include "game/world/camera/ICameraService.h"

namespace Zavrinto::Core {
class IMessageHubService;
}

namespace Zavrinto::Game {

/// Passes camera requests to the scene's CityCameraPresenter over the hub. The main context owns it.
class CameraService final : public ICameraService {
public:
    explicit CameraService(Core::IMessageHubService& messageHubService) : _messageHubService(messageHubService) {}

    void SwitchCameraMode(CameraModeType cameraMode, bool instant) override;
    void TeleportCameraToPosition(Engine::Vector3 targetPosition) override;

private:
    Core::IMessageHubService& _messageHubService;
};

} // namespace Zavrinto::Game
