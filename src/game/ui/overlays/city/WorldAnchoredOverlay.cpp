/*
 * Projects an overlay's world anchor through the game camera to a point on its canvas and moves
 * the overlay there.
 */
#include "game/ui/overlays/city/WorldAnchoredOverlay.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "modules/camera/CameraController.h"
#include "modules/camera/CameraExtensions.h"

namespace Zavrinto::Game {

using namespace Engine;

Vector3 IsoForward(float distance)
{
    // The diagonal is normalized before it is scaled, so the step is `distance` long and not
    // stretched by the sum of two axes.
    return Normalized(Axis::Forward - Axis::Right) * distance;
}

void WorldAnchoredOverlay::UpdateViewPosition()
{
    if (!_anchor.CameraController || !_anchor.CameraController->gameCamera)
        return;

    RectTransform::Of(Object()).SetAnchoredPosition(Modules::CameraExtensions::FromWorldToCanvasPoint(
        *_anchor.CameraController->gameCamera, _anchor.WorldPosition, *_anchor.Canvas));
}

} // namespace Zavrinto::Game
