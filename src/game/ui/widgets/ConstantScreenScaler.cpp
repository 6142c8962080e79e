/*
 * Rescales an object each frame by the share of the viewport that one unit covers, measured along
 * the camera's up direction so that the object's own rotation does not matter.
 */
#include "game/ui/widgets/ConstantScreenScaler.h"

#include "engine/math/Numbers.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace Zavrinto::Game {

using namespace Engine;

void ConstantScreenScaler::LateUpdate()
{
    constexpr float FarOffScreen = 2;
    // The world camera goes with its scene; until the next one is set the object keeps its size.
    if (!_cameraController->gameCamera)
        return;
    const Camera& camera = _cameraController->Camera();
    SceneObject& object = Object();
    const Vector3 origin = camera.WorldToViewportPoint(object.Position());
    // The viewport runs from 0 to 1, so objects well outside it are skipped and keep their last
    // scale.
    if (std::abs(origin.x) > FarOffScreen || std::abs(origin.y) > FarOffScreen)
        return;

    // The measurement goes through the object's own scale, so the last frame's must be cleared
    // first.
    object.SetLocalScale(Vector3(1));
    const Vector3 localUp = glm::inverse(object.Rotation()) * camera.Object().Up();
    const float unitSize = glm::distance(origin, camera.WorldToViewportPoint(object.TransformPoint(localUp)));
    if (!(unitSize > 0))
        return;

    const float zoom = _cameraController->runtimeValues.CurrentZoomPercentage;
    // At zoom 0.5 the default sizes give 0.1125; if a unit covers 0.05, the scale is 2.25.
    object.SetLocalScale(Vector3(Lerp(viewSizeMinZoom, viewSizeMaxZoom, zoom) / unitSize));
}

} // namespace Zavrinto::Game
