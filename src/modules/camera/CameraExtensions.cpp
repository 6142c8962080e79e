/*
 * Maps world and screen points onto a UI canvas. The camera first turns the point into viewport
 * coordinates, then one shared helper scales it by the canvas size and moves the origin to the
 * pivot.
 */
#include "modules/camera/CameraExtensions.h"

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace Zavrinto::Modules {

using namespace Engine;

namespace {

Vector2 FromViewportToCanvasPoint(Vector2 viewportPoint, const RectTransform& canvas)
{
    // On a 1000 by 500 canvas with pivot (0.5, 0.5), viewport (0.75, 0.5) gives (750, 250) - (500,
    // 250) = (250, 0).
    return viewportPoint * canvas.Size() - canvas.Size() * canvas.Pivot();
}

} // namespace

Vector2 CameraExtensions::FromWorldToCanvasPoint(const Camera& camera, Vector3 worldPoint,
                                                 const RectTransform& canvasReference)
{
    return FromViewportToCanvasPoint(Vector2(camera.WorldToViewportPoint(worldPoint)), canvasReference);
}

Vector2 CameraExtensions::FromScreenToCanvasPoint(const Camera& camera, Vector2 screenPoint,
                                                  const RectTransform& canvasReference)
{
    return FromViewportToCanvasPoint(camera.ScreenToViewportPoint(screenPoint), canvasReference);
}

} // namespace Zavrinto::Modules
