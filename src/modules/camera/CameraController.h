#pragma once

#include "engine/core/Signal.h"
#include "engine/input/Finger.h"
#include "engine/scene/Component.h"
#include "modules/camera/CameraConfiguration.h"
#include "modules/camera/FocusConfiguration.h"

#include <limits>
#include <memory>

namespace Zavrinto::Core {
class IMessageHubService;
}

namespace Zavrinto::Modules {

/// Moves a scene's world camera by drags with inertia, pinches, edge panning and focus requests, within a boundary.
/// Others drive it by writing its records, which takes effect in the next frame.
/// It must not sit on or under the camera's object, which SetVisible deactivates.
class CameraController final : public Engine::Component {
public:
    Engine::Handle<Engine::Camera> gameCamera;
    /// Their culling masks follow AddRenderLayer and RemoveRenderLayer.
    std::vector<Engine::Handle<Engine::Camera>> cullingCameras;
    ControllerConfiguration controllerConfig;
    BoundaryConfiguration boundaryConfig{true};
    std::shared_ptr<CameraZoomConfiguration> cameraZoomConfig = std::make_shared<CameraZoomConfiguration>();
    CameraDraggingConfiguration cameraDraggingConfig;
    FocusConfiguration focusConfig;
    InitialValues initialConfig;
    RuntimeStateValues runtimeValues;

    Engine::Signal<int> OnRemoveRenderLayer;
    Engine::Signal<int> OnAddRenderLayer;

    Engine::Camera& Camera() const { return *gameCamera; }
    /// Whether the last frame moved, or zoomed, the view.
    bool IsMoving() const { return _isMoving; }
    bool IsZooming() const { return _isZooming; }

    /// These choose what the next frame zooms about.
    void CenterFocusPoint();
    void SetFocusPoint(Engine::Vector3 worldPoint);
    void SetTargetPlanePosition(Engine::Vector3 point) { runtimeValues.TargetPlanePosition = point; }
    void SetVisible(bool visible);
    /// Jumps so that `target` is at the centre of the screen.
    void SetPosition(Engine::Vector3 target);
    void AddRenderLayer(int layer);
    void RemoveRenderLayer(int layer);
    /// Sets lens, distance and pitch for a zoom percentage: 0 is the widest view and 1 the closest.
    void ApplyZoomFactor(float factor);

    /// How much of a change one frame applies.
    static float GetDampenFactor(float dampening);
    /// Where the ray's line meets the plane, also behind its origin; the origin when they are parallel.
    static Engine::Vector3 GetPlanePosition(const Engine::Ray& ray, Engine::Vector3 inPlanePosition,
                                            Engine::Vector3 planeNormal);
    static Engine::Vector3 GetPlanePositionByScreenPos(const Engine::Camera& camera, Engine::Vector2 screenPos,
                                                       Engine::Vector3 inPlanePosition, Engine::Vector3 planeNormal);
    static Engine::Vector3 GetPlanePositionByViewportPos(const Engine::Camera& camera, Engine::Vector2 viewportPos,
                                                         Engine::Vector3 inPlanePosition, Engine::Vector3 planeNormal);

protected:
    void Awake() override;
    void Update() override;

private:
    using Fingers = std::span<const Engine::Finger>;

    Engine::SceneObject& Anchor() const { return *controllerConfig.CameraAnchor; }
    CameraZoomConfiguration& ZoomConfig() const;
    Engine::Vector3 PointUnderScreen(Engine::Vector2 screenPos, Engine::Vector3 inPlane) const;
    Engine::Vector3 PointUnderViewport(Engine::Vector2 viewportPos, Engine::Vector3 inPlane) const;

    void Initialize();
    Engine::Vector2 GetGestureCenter(Fingers fingers);
    void DropOldMovementPoints();
    void HandleInputInertia(Fingers fingers);
    Engine::Vector3 CalcVelocityOfMovement() const;
    void HandleIntroZoom();
    void HandleZoomChange(float delta, Engine::Vector2 centre, bool isPinch);
    void ChangeZoomWithPositionCorrection(Engine::Vector2 centre, Engine::Vector3 pivot);
    float LensValue(float zoom) const;
    void HandleCameraDragging(Engine::Vector2 drag, Engine::Vector2 centre, bool firstTouch);
    void MoveAnchor(Engine::Vector3 position, Engine::Vector2 centre);

    Engine::Vector3 HandleFocusObject(Engine::Vector3 position, Fingers fingers);
    Engine::Vector3 ReachableFocusTarget(Engine::Vector3 target);
    /// Both tell whether their half of the request has arrived.
    bool MoveTowardsFocus(Engine::Vector3& position, Engine::Vector3 target) const;
    bool ZoomTowardsFocus();

    Engine::Vector3 ApplyVelocityMotion(Engine::Vector3 position);
    Engine::Vector3 ApplyMovementDamping(Engine::Vector3 position, bool touched);
    Engine::Vector3 ApplyEdgeNavigation(Engine::Vector3 position, Fingers fingers) const;
    Engine::Vector3 ApplyBoundaryBehaviour(Engine::Vector3 position, bool touched, bool dampen,
                                           std::optional<float> zoom = {}) const;
    float CalcBoundaryMargin(float zoom) const;

    Engine::Inject<Core::IMessageHubService> _messageHubService;
    float _lastLensValue = 0;
    /// What ApplyZoomFactor was last given, and the lens that it gave the camera.
    float _appliedZoom = std::numeric_limits<float>::quiet_NaN();
    float _appliedLens = std::numeric_limits<float>::quiet_NaN();
    bool _isMoving = false;
    bool _isZooming = false;
    bool _isInitialized = false;
    bool _useLastGestureCenter = false;
};

} // namespace Zavrinto::Modules
