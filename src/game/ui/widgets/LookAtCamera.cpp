/*
 * Looks the camera controller up once, in Start, keeps its camera's object, and copies that
 * object's rotation every frame. Without a controller it logs an error and leaves the rotation
 * alone.
 */
#include "game/ui/widgets/LookAtCamera.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "game/integration/logger/LoggerGame.h"
#include "modules/camera/CameraController.h"
#include "zavcore/logger/CoreLogger.h"

namespace Zavrinto::Game {

void LookAtCamera::Start()
{
    const auto* controller = Engine::SceneManager::Instance().FindObjectOfType<Modules::CameraController>();
    if (!controller) {
        Core::CoreLogger::Error(LoggerGame::Game_Error,
                                "Look at Camera was trying to find a camera controller but there was none");
        return;
    }
    _cameraTransform = &controller->Camera().Object();
}

void LookAtCamera::Update()
{
    // Takes the rotation as it is instead of aiming at the camera's position.
    if (_cameraTransform)
        Object().SetRotation(_cameraTransform->Rotation());
}

} // namespace Zavrinto::Game
