/*
 * Wraps the arguments of a call unchanged in one hub message and keeps no state, so the effect of
 * a request lies wholly with that message's subscribers.
 */
#include "game/world/camera/CameraService.h"

#include "zavcore/message_hub/IMessageHubService.h"

namespace Zavrinto::Game {

void CameraService::SwitchCameraMode(CameraModeType cameraMode, bool instant)
{
    _messageHubService.Publish(CityCameraMessages::CameraModeSwitched{.CameraMode = cameraMode, .Instant = instant});
}

void CameraService::TeleportCameraToPosition(Engine::Vector3 targetPosition)
{
    _messageHubService.Publish(CityCameraMessages::ChangeCameraPositionRequested{.Position = targetPosition});
}

} // namespace Zavrinto::Game
