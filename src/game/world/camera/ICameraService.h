#pragma once

#include "game/world/camera/CityCameraMessages.h"

namespace Zavrinto::Game {

/// Steers the camera of whichever world scene is loaded.
class ICameraService {
public:
    virtual ~ICameraService() = default;

    virtual void SwitchCameraMode(CameraModeType cameraMode, bool instant) = 0;
    virtual void TeleportCameraToPosition(Engine::Vector3 targetPosition) = 0;
};

} // namespace Zavrinto::Game
