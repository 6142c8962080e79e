/*
 * Remembers a camera and, whenever the handle is empty, looks up the main one and keeps that
 * instead.
 */
#include "game/ui/services/WorldCameraModel.h"

#include "engine/render/Camera.h"

namespace Zavrinto::Game {

Engine::Camera* WorldCameraModel::WorldCamera()
{
    if (!_worldCamera)
        _worldCamera = Engine::Camera::Main();
    return _worldCamera;
}

void WorldCameraModel::SetWorldCamera(Engine::Camera* camera)
{
    _worldCamera = camera;
}

} // namespace Zavrinto::Game
