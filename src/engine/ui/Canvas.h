#pragma once

#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"

#include <boost/describe/enum.hpp>

namespace Engine {

class Camera;
class CanvasScaler;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };
BOOST_DESCRIBE_ENUM(RenderMode, ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace)

/// Draws the graphics below it in hierarchy order and lets them be hit; a disabled one does neither.
/// A screen-space root sizes and places its own rectangle. A nested canvas takes its mode and camera from the root,
/// and is drawn in its place unless it overrides the sorting.
class Canvas final : public Component {
public:
    /// Itself when there is no canvas above it.
    Canvas& RootCanvas() const;
    bool IsRootCanvas() const { return &RootCanvas() == this; }
    RectTransform& GetRectTransform() const { return *_rect; }

    RenderMode GetRenderMode() const { return RootCanvas()._renderMode; }
    void SetRenderMode(RenderMode mode);
    /// The camera that was set. A camera-space canvas without one behaves as an overlay.
    Camera* WorldCamera() const;
    void SetWorldCamera(Camera* camera);
    /// The camera that shows it: null for an overlay, and the main one for a world-space canvas that was given none.
    /// Only in world space does the camera's culling mask matter.
    Camera* EventCamera() const;
    float PlaneDistance() const { return _planeDistance; }
    void SetPlaneDistance(float distance);

    /// Among the canvases of one camera, or among the overlays, a higher order lies in front.
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order);
    bool OverrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool overrides);

    /// Screen pixels per canvas unit.
    float ScaleFactor() const { return RootCanvas()._scaleFactor; }
    /// Fits a screen-space root to the screen, its scaler and its camera. Happens by itself every frame.
    void FitToScreen();

protected:
    void OnAttached() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

private:
    friend class CanvasScaler;

    Handle<RectTransform> _rect;
    Handle<Camera> _camera;
    /// The first scaler on its object. It is looked for again once one is added or the one found is gone.
    Handle<CanvasScaler> _scaler;
    bool _scalerLookedFor = false;
    RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
    float _planeDistance = 100;
    float _scaleFactor = 1;
    int _sortingOrder = 0;
    bool _overrideSorting = false;
};

} // namespace Engine
