/*
 * Finds the root of nested canvases and fits a screen-space root to what it is shown on. Enabling,
 * a new parent and the setters that affect the fit lead to FitToScreen, which returns early for
 * world-space, inactive or nested canvases. OnAttached has to run before that, since the fit works
 * on the rectangle it stores. Canvases join CanvasTree while enabled, and it is invalidated when
 * one is attached or its sorting override is set.
 */
#include "engine/ui/Canvas.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CanvasTree.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/drawing/CanvasRenderer.h"

namespace Engine {

namespace {

constexpr float SmallestScale = 0.01f;

// In world units. A perspective view grows with distance: 60 degrees at a distance of 100 give
// about 115.5.
float ViewHeightAt(const Camera& camera, float distance)
{
    return 2 *
           (camera.orthographic ? camera.orthographicSize : distance * std::tan(glm::radians(camera.fieldOfView) / 2));
}

} // namespace

Canvas& Canvas::RootCanvas() const
{
    // Starts at the parent, as a search from its own object could find this canvas again and never
    // end.
    const SceneObject* parent = Object().Parent();
    const Canvas* above = parent ? parent->GetComponentInParent<Canvas>() : nullptr;
    return above ? above->RootCanvas() : const_cast<Canvas&>(*this);
}

void Canvas::SetRenderMode(RenderMode mode)
{
    if (std::exchange(_renderMode, mode) == mode)
        return;
    if (mode == RenderMode::WorldSpace && IsRootCanvas()) {
        // It may have been fitted to the screen when it was added.
        _scaleFactor = 1;
        Object().SetLocalPosition(Vector3(0));
        Object().SetLocalScale(Vector3(1));
    }
    FitToScreen();
}

Camera* Canvas::WorldCamera() const
{
    return RootCanvas()._camera;
}

void Canvas::SetWorldCamera(Camera* camera)
{
    _camera = camera;
    FitToScreen();
}

Camera* Canvas::EventCamera() const
{
    const Canvas& root = RootCanvas();
    if (root._renderMode == RenderMode::ScreenSpaceOverlay)
        return nullptr;
    return root._camera || root._renderMode == RenderMode::ScreenSpaceCamera ? root._camera.Get() : Camera::Main();
}

void Canvas::SetPlaneDistance(float distance)
{
    _planeDistance = distance;
    FitToScreen();
}

void Canvas::SetSortingOrder(int order)
{
    _sortingOrder = order;
}

void Canvas::SetOverrideSorting(bool overrides)
{
    _overrideSorting = overrides;
    CanvasTree::Invalidate();
}

void Canvas::FitToScreen()
{
    if (_renderMode == RenderMode::WorldSpace || !IsActiveAndEnabled() || !IsRootCanvas())
        return;
    const Camera* camera = EventCamera();
    const Vector2 screen = camera ? camera->PixelSize() : Screen::Size();
    // A Handle with an Identity but no target once held a scaler that is gone. An object that
    // never had one is not searched again at each call.
    if (!std::exchange(_scalerLookedFor, true) || (!_scaler && _scaler.Identity()))
        _scaler = Object().GetComponent<CanvasScaler>();
    const CanvasScaler* scaler = _scaler;
    // The lower bound keeps the division below away from zero.
    _scaleFactor = scaler && scaler->IsEnabled() ? std::max(SmallestScale, scaler->ScaleFactorFor(screen)) : 1;

    _rect->SetPivot({0.5f, 0.5f});
    for (const int axis : {0, 1})
        _rect->SetSizeWithCurrentAnchors(axis, screen[axis] / _scaleFactor);

    SceneObject& object = Object();
    const Vector3 inherited = object.Parent() ? object.Parent()->LossyScale() : Vector3(1);
    // Needs the size set above. An orthographic size of 5 shows 10 world units, so a rectangle
    // 1000 units high gets a scale of 0.01.
    const float scale = camera ? ViewHeightAt(*camera, _planeDistance) / _rect->Size().y : _scaleFactor;
    // Divided by the parent's scale so that the product is the scale wanted in the world.
    object.SetLocalScale(scale / inherited);
    object.SetRotation(camera ? camera->Object().Rotation() : NoRotation);
    // The pivot is the middle, so an overlay sits at half the screen size, in pixels.
    object.SetPosition(camera ? camera->Object().Position() + camera->Object().Forward() * _planeDistance
                              : Vector3(screen / 2.0f, 0));
}

void Canvas::OnAttached()
{
    _rect = &RectTransform::Of(Object());
    // The canvases below it, if any, are no longer roots.
    CanvasTree::Invalidate();
}

void Canvas::OnEnable()
{
    Global<CanvasTree>().Add(*this);
    Global<CanvasRenderer>();
    FitToScreen();
}

void Canvas::OnDisable()
{
    if (auto* tree = TryGlobal<CanvasTree>())
        tree->Remove(*this);
}

void Canvas::OnParentChanged()
{
    FitToScreen();
}

} // namespace Engine
