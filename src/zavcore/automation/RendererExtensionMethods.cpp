/*
 * Decides what is on screen: UI elements by counting corners inside the camera's pixels, scene
 * objects by testing a bounding box against the camera's frustum.
 */
#include "zavcore/automation/RendererExtensionMethods.h"

#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Zavrinto::Core::RendererExtensionMethods {

using namespace Engine;

int GetNumberVisibleVertices(const RectTransform& element, const Camera& camera)
{
    const Rect pixelRect = Rect::FromMinMax({0, 0}, camera.PixelSize());
    // Only x and y are compared, so depth has no say here.
    const auto isInside = [&](Vector3 corner) { return pixelRect.Contains({corner.x, corner.y}); };
    return static_cast<int>(std::ranges::count_if(element.WorldCorners(), isInside));
}

bool IsVisible(const RectTransform& element, const Camera& camera, bool partial)
{
    // An element hanging half off the left edge has 2 corners inside: visible with partial, not
    // visible without.
    return GetNumberVisibleVertices(element, camera) >= (partial ? 2 : 4);
}

bool IsVisible(const SceneObject& object, const Camera& camera, const Renderer* renderer)
{
    // A renderer passed by the caller wins; the object's own is looked up only for null.
    if (!renderer)
        renderer = object.GetComponent<Renderer>();
    return renderer && camera.GetFrustum().Intersects(renderer->WorldBounds());
}

} // namespace Zavrinto::Core::RendererExtensionMethods
