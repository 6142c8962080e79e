/*
 * Points the camera at a scene object or a world position, asked for by direct call or by hub
 * message. Both message handlers only unwrap the message and call the matching method, which
 * builds a focus configuration and writes it to the controller.
 */
#include "modules/camera/BaseCameraService.h"

#include "engine/scene/SceneObject.h"
#include "modules/camera/CameraController.h"
#include "zavcore/message_hub/IMessageHubService.h"

namespace Zavrinto::Modules {

using namespace Engine;

BaseCameraService::BaseCameraService(Core::IMessageHubService& messageHubService, CameraController& cameraController)
    : _messageHubService(messageHubService), _cameraController(&cameraController)
{}

void BaseCameraService::Initialize()
{
    _messageHubService.Subscribe(this, &BaseCameraService::OnMoveCameraToTarget);
    _messageHubService.Subscribe(this, &BaseCameraService::OnMoveCameraToPosition);
    Initialize(_messageHubService);
}

void BaseCameraService::Dispose()
{
    // Drops both subscriptions at once, as each was made with this object as owner.
    _messageHubService.UnsubscribeAll(this);
}

void BaseCameraService::MoveCameraToTarget(SceneObject* transform)
{
    Controller().focusConfig = CameraConfigurationFactory::GetFocusConfigurationByTransform(transform);
}

void BaseCameraService::MoveCameraToPosition(Vector3 position)
{
    // Shares the field with MoveCameraToTarget, so the later call of the two wins.
    Controller().focusConfig = CameraConfigurationFactory::GetFocusConfigurationByWorldPosition(position);
}

void BaseCameraService::OnMoveCameraToTarget(const CameraMessages::MoveCameraToTarget& message)
{
    MoveCameraToTarget(message.TargetTransform);
}

void BaseCameraService::OnMoveCameraToPosition(const CameraMessages::MoveCameraToPosition& message)
{
    MoveCameraToPosition(message.TargetPosition);
}

} // namespace Zavrinto::Modules
