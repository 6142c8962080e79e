/*
 * Turns finger input, focus requests and the tuning records into one camera pose per frame. Zoom
 * goes first and writes lens, rotation and anchor at once; after it a proposed anchor position
 * passes through focus, glide, drag, edge panning and boundary before MoveAnchor stores it. Screen
 * movement becomes world movement by casting two screen points onto one plane and shifting the
 * anchor by their difference. What a frame leaves unfinished waits in runtimeValues, and
 * GetDampenFactor decides how much of it the next frame uses up.
 */
#include "modules/camera/CameraController.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/input/TouchInput.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "modules/camera/CameraBoundary.h"
#include "modules/camera/CameraMessages.h"
#include "zavcore/message_hub/IMessageHubService.h"

#include <algorithm>

namespace Zavrinto::Modules {

using namespace Engine;

namespace {

const Vector2 ViewportCenter{0.5f, 0.5f};
constexpr float DampeningScale = 100;
constexpr float IntroZoomReachRange = 0.05f;
constexpr float ZoomReachRange = 0.01f;
// World distances below this are rounding, not movement.
constexpr float MotionTolerance = 1e-4f;
constexpr float Epsilon = 1e-6f;

float GameTime()
{
    return static_cast<float>(Time::GameTime());
}

std::uint32_t LayerBit(int layer)
{
    // The mask keeps the shift below the width of the integer, beyond which it would be undefined;
    // layer 33 therefore selects bit 1.
    return 1u << (layer & 31);
}

/// Turns at an even rate from one direction to the other.
Vector3 SlerpDirection(Vector3 from, Vector3 to, float t)
{
    const Vector3 start = Normalized(from);
    const Vector3 end = Normalized(to);
    const Vector3 axis = Normalized(glm::cross(start, end));
    // Parallel, opposite or zero directions span no axis to turn about, so the plain blend stands
    // in. Two zero vectors give zero again, which ApplyZoomFactor takes as leaving the rotation
    // alone.
    if (axis == Vector3(0))
        return Lerp(from, to, t);
    // Rounding can push the dot product of two unit vectors just past 1, where acos yields NaN.
    const float angle = std::acos(Clamp(glm::dot(start, end), -1.0f, 1.0f));
    return glm::angleAxis(angle * Clamp01(t), axis) * start;
}

/// How far a position lies within the margin at either end of the screen: 0 outside it and 1 at the very edge.
float EdgeDepth(float position, float screenSize, float marginFraction)
{
    const float margin = marginFraction * screenSize;
    if (margin <= 0)
        return 0;
    // At most one term is nonzero while the margin is under half the screen. With a size of 1000
    // and a fraction of 0.1, position 950 gives 50 / 100 = 0.5, and position 50 gives -50 / 100,
    // also 0.5 once the sign is gone.
    const float offset = std::min(position - margin, 0.0f) + std::max(position - (screenSize - margin), 0.0f);
    return std::abs(offset / margin);
}

} // namespace

void CameraController::CenterFocusPoint()
{
    runtimeValues.LastGestureCenter = gameCamera->ViewportToScreenPoint(ViewportCenter);
    // The flag lasts for one frame: GetGestureCenter clears it as it hands this centre out, and
    // otherwise would replace the centre with that of the fingers or the wheel.
    _useLastGestureCenter = true;
}

void CameraController::SetFocusPoint(Vector3 worldPoint)
{
    runtimeValues.LastGestureCenter = Vector2(gameCamera->WorldToScreenPoint(worldPoint));
    _useLastGestureCenter = true;
}

void CameraController::SetVisible(bool visible)
{
    gameCamera->Object().SetActive(visible);
}

void CameraController::SetPosition(Vector3 target)
{
    // Both points lie in the plane through target, so their difference slides the anchor along it.
    // If the centre shows (2, 0, 0) and target is (5, 0, 0), the anchor moves 3 along x. The
    // boundary is not consulted here; the next Update applies it.
    Anchor().SetPosition(Anchor().Position() + target - PointUnderViewport(ViewportCenter, target));
}

void CameraController::AddRenderLayer(int layer)
{
    for (const auto& camera : cullingCameras)
        camera->cullingMask |= LayerBit(layer);
    // Emitted after the masks have changed, so listeners find them up to date, and also when the
    // layer was already set.
    OnAddRenderLayer.Emit(layer);
}

void CameraController::RemoveRenderLayer(int layer)
{
    for (const auto& camera : cullingCameras)
        camera->cullingMask &= ~LayerBit(layer);
    OnRemoveRenderLayer.Emit(layer);
}

void CameraController::ApplyZoomFactor(float factor)
{
    const CameraZoomConfiguration& zoom = ZoomConfig();
    // HandleZoomChange compares these two with the live values to tell whether the zoom is at
    // rest.
    _appliedZoom = factor;
    _appliedLens = LensValue(factor);
    if (gameCamera->orthographic) {
        gameCamera->orthographicSize = _appliedLens;
    } else {
        gameCamera->fieldOfView = _appliedLens;
        SceneObject& carrier = Anchor().Child(0);
        // Unclamped, so that an overshooting zoom travels past the range: from -20 to -10, a
        // factor of 1.1 gives -9.
        const float distance = LerpUnclamped(zoom.ZoomDistanceRangeMin, zoom.ZoomDistanceRangeMax, factor);
        carrier.SetLocalPosition({Vector2(carrier.LocalPosition()), distance});
    }
    const Vector3 forward = SlerpDirection(zoom.CameraForwardMin, zoom.CameraForwardMax, factor);
    if (forward != Vector3(0))
        Anchor().SetRotation(LookRotation(forward));
}

float CameraController::GetDampenFactor(float dampening)
{
    // The exponential makes the result independent of the frame rate, as two short frames leave
    // the same remainder as one of their joint length. A dampening of 10 gives a rate of 10 per
    // second, so a frame of 0.02 s applies 1 - exp(-0.2), about 0.18 of the change.
    return dampening > 0 ? 1 - std::exp(-(DampeningScale / dampening) * Time::DeltaTime()) : 1;
}

Vector3 CameraController::GetPlanePosition(const Ray& ray, Vector3 inPlanePosition, Vector3 planeNormal)
{
    // The quotient below would not depend on the normal's length, but the parallel test does.
    const Vector3 normal = Normalized(planeNormal);
    const float approach = glm::dot(ray.Direction, normal);
    if (std::abs(approach) < Epsilon)
        return ray.Origin;
    return ray.GetPoint(glm::dot(inPlanePosition - ray.Origin, normal) / approach);
}

Vector3 CameraController::GetPlanePositionByScreenPos(const Engine::Camera& camera, Vector2 screenPos,
                                                      Vector3 inPlanePosition, Vector3 planeNormal)
{
    return GetPlanePosition(camera.ScreenPointToRay(screenPos), inPlanePosition, planeNormal);
}

Vector3 CameraController::GetPlanePositionByViewportPos(const Engine::Camera& camera, Vector2 viewportPos,
                                                        Vector3 inPlanePosition, Vector3 planeNormal)
{
    return GetPlanePosition(camera.ViewportPointToRay(viewportPos), inPlanePosition, planeNormal);
}

void CameraController::Awake()
{
    // The frame's steps dereference the anchor without a test, so the component switches itself
    // off when there is none.
    if (controllerConfig.CameraAnchor)
        return;
    Log::Info("<color=red>FIXME: Disabling CameraController since there's no CameraAnchorPosition set</color>", this);
    SetEnabled(false);
}

void CameraController::Update()
{
    // Waiting for the first Update lets others fill initialConfig until then.
    if (!_isInitialized)
        Initialize();

    const TouchInput& touch = TouchInput::Instance();
    const Fingers fingers = touch.WorldFingers();
    const bool touched = !fingers.empty();
    const bool locked = focusConfig.IsActive && !focusConfig.IsInteruptable;
    // Ask for the centre once per frame: the call uses up a focus point set from outside, and a
    // second call would return something else.
    const Vector2 centre = GetGestureCenter(fingers);
    // An unchanged finger distance has ratio 1 and gives 0. A ratio of 0.8 with a sensitivity of
    // 0.5 gives 0.1, a step towards the closest view.
    const float pinch = (1 - touch.PinchRatio(fingers, ZoomConfig().WheelSensitivity)) * ZoomConfig().PinchSensitivity;
    const float zoomDelta = !locked && controllerConfig.EnableZoomInput() ? pinch : 0;
    const Vector2 drag = !locked && controllerConfig.EnableDragInput() ? Gesture::ScreenDelta(fingers) : Vector2(0);

    // Old points go before the inertia step, since a release in this frame averages whatever is
    // left in the list. MoveAnchor adds a point every frame, so the list would grow without end if
    // this were skipped.
    DropOldMovementPoints();
    if (!locked)
        HandleInputInertia(fingers);
    // The intro shifts the distance range that the zoom step reads, and dragging is then measured
    // with the pose that the zoom step leaves behind.
    HandleIntroZoom();
    HandleZoomChange(zoomDelta, centre, fingers.size() > 1);
    HandleCameraDragging(drag, centre, touched && fingers.front().WentDown);

    // From here on the steps hand a proposed position along. Focus has to come first, because it
    // measures from where the anchor really stands, and the boundary last, so that no other step
    // can carry the result out again.
    Vector3 position = HandleFocusObject(Anchor().Position(), fingers);
    position = ApplyVelocityMotion(position);
    position = ApplyMovementDamping(position, touched);
    position = ApplyEdgeNavigation(position, fingers);
    position = ApplyBoundaryBehaviour(position, touched, true);
    MoveAnchor(position, centre);
}

CameraZoomConfiguration& CameraController::ZoomConfig() const
{
    return Require(cameraZoomConfig, "The camera's zoom configuration");
}

Vector3 CameraController::PointUnderScreen(Vector2 screenPos, Vector3 inPlane) const
{
    return GetPlanePositionByScreenPos(*gameCamera, screenPos, inPlane, controllerConfig.MovementPlaneNormal);
}

Vector3 CameraController::PointUnderViewport(Vector2 viewportPos, Vector3 inPlane) const
{
    return GetPlanePositionByViewportPos(*gameCamera, viewportPos, inPlane, controllerConfig.MovementPlaneNormal);
}

void CameraController::Initialize()
{
    runtimeValues.CurrentZoomPercentage = initialConfig.ZoomFactor;
    runtimeValues.CurrentZoomPercentageDampened = initialConfig.ZoomFactor;
    // The configured distance becomes the intro's goal while the intro's own start value takes its
    // place. This must run only once: a second run would store the start value as the goal.
    initialConfig.IntroZoomDistanceRangeMinTarget =
        std::exchange(ZoomConfig().ZoomDistanceRangeMin, initialConfig.IntroZoomDistanceRangeMin);

    // Left to the first zoom step, the change from the authored lens would pivot on a screen corner and shift the view.
    ApplyZoomFactor(initialConfig.ZoomFactor);
    if (initialConfig.LookAtLocation) {
        const Plane plane = Plane::Through(Anchor().Position(), controllerConfig.MovementPlaneNormal);
        // Looks back from the location against the view direction, to find where the anchor's
        // plane is met. With a view along (0, -1, 1), a location at the origin and an anchor at
        // height 10, the anchor goes to (0, 10, -10). The rotation must already be set, which
        // ApplyZoomFactor has done.
        const Ray backwards{initialConfig.LookAtLocation->Position(), -Anchor().Forward()};
        if (const auto distance = plane.Raycast(backwards); distance && *distance > 0)
            Anchor().SetPosition(backwards.GetPoint(*distance));
    }
    _isInitialized = true;
}

Vector2 CameraController::GetGestureCenter(Fingers fingers)
{
    Vector2& centre = runtimeValues.LastGestureCenter;
    if (std::exchange(_useLastGestureCenter, false))
        return centre;
    // With neither finger nor wheel the last centre stays in force, so a zoom that is still
    // settling keeps its pivot on the screen.
    centre = fingers.empty() ? TouchInput::Instance().WheelPosition().value_or(centre) : Gesture::ScreenCenter(fingers);
    return centre;
}

void CameraController::DropOldMovementPoints()
{
    const float oldest = GameTime() - cameraDraggingConfig.InertiaTimeWindow;
    std::erase_if(runtimeValues.DeltaMovementPoints,
                  [&](const DeltaMovementPoint& point) { return point.Time < oldest; });
}

void CameraController::HandleInputInertia(Fingers fingers)
{
    // An empty range satisfies all_of, so without this exit every untouched frame would pass for a
    // new touch and stop the glide.
    if (cameraDraggingConfig.InertiaTimeWindow <= 0 || fingers.empty())
        return;
    if (std::ranges::all_of(fingers, &Finger::WentDown)) {
        runtimeValues.CurrentVelocity = Vector3(0);
        runtimeValues.RemainingMoveDelta = Vector3(0);
        runtimeValues.DeltaMovementPoints.clear();
    }
    if (std::ranges::all_of(fingers, &Finger::WentUp)) {
        // The unpaid rest of the drag is dropped, as the glide takes over from here and the two
        // would add up.
        runtimeValues.RemainingMoveDelta = Vector3(0);
        runtimeValues.CurrentVelocity = CalcVelocityOfMovement() * cameraDraggingConfig.InertiaPower;
    }
}

Vector3 CameraController::CalcVelocityOfMovement() const
{
    const auto& points = runtimeValues.DeltaMovementPoints;
    const float span = points.size() < 2 ? 0 : points.back().Time - points.front().Time;
    // A single point, or points of one instant, leave no time span to divide by, so there is no
    // glide.
    if (span <= 0)
        return Vector3(0);
    Vector3 sum(0);
    for (const DeltaMovementPoint& point : points)
        sum += point.Difference;
    return sum / span;
}

void CameraController::HandleIntroZoom()
{
    if (!initialConfig.IntroZoomActive)
        return;
    float& distance = ZoomConfig().ZoomDistanceRangeMin;
    const float target = initialConfig.IntroZoomDistanceRangeMinTarget;
    distance = LerpUnclamped(distance, target, Time::DeltaTime() * initialConfig.IntroZoomSpeed);
    initialConfig.IntroZoomActive = std::abs(distance - target) > IntroZoomReachRange;
}

void CameraController::HandleZoomChange(float delta, Vector2 centre, bool isPinch)
{
    const CameraZoomConfiguration& zoom = ZoomConfig();
    float& current = runtimeValues.CurrentZoomPercentage;
    const float margin = Lerp(zoom.OvershotMarginMin, zoom.OvershotMarginMax, current);
    // The zoom may overshoot by the margin while two fingers hold it, and springs back otherwise.
    // With a margin of 0.3, 0.9 + 0.6 stops at 1.3; once released, a spring factor of 0.2 takes it
    // to 1.24.
    current = Clamp(current + delta, -margin, 1 + margin);
    const float springBack = GetDampenFactor(Lerp(zoom.OvershotDampeningMin, zoom.OvershotDampeningMax, current));
    current = Lerp(current, isPinch ? current : Clamp01(current), springBack);

    float& dampened = runtimeValues.CurrentZoomPercentageDampened;
    if (dampened < -margin || dampened > 1 + margin)
        dampened = current;
    else
        dampened = Lerp(dampened, current, GetDampenFactor(isPinch ? zoom.InputDampening : zoom.ToggleDampening));

    // A zoom at rest gives the camera the very lens and pose that it has, which no pivot corrects: what lies under
    // the centre need not be looked for then.
    const float lens = gameCamera->orthographic ? gameCamera->orthographicSize : gameCamera->fieldOfView;
    // The equalities catch different changes: a new zoom value, a lens set on the camera from
    // elsewhere, and a configuration or correction factor that now yields another lens.
    const bool atRest = !initialConfig.IntroZoomActive && dampened == _appliedZoom && lens == _appliedLens &&
                        LensValue(dampened) == _appliedLens;
    Vector3 pivot = controllerConfig.CameraPlanePosition;
    if (focusConfig.IsActive)
        pivot = focusConfig.GetTargetVector();
    else if (const auto hit = atRest ? std::nullopt : Physics::Raycast(gameCamera->ScreenPointToRay(centre)))
        pivot = hit->Point;
    ChangeZoomWithPositionCorrection(centre, pivot);
}

void CameraController::ChangeZoomWithPositionCorrection(Vector2 centre, Vector3 pivot)
{
    // Taken before the lens and pose change. The anchor is then shifted by whatever the point
    // under the centre has drifted, which keeps that point in place on the screen.
    const Vector3 before = PointUnderScreen(centre, pivot);
    ApplyZoomFactor(runtimeValues.CurrentZoomPercentageDampened);
    if (initialConfig.IntroZoomActive)
        return;
    const Vector3 correction = before - PointUnderScreen(centre, pivot);
    Anchor().SetPosition(Anchor().Position() + correction);

    // A zoom about the screen's very centre needs no correction, yet whatever follows the world has to hear of it.
    const float lens = LensValue(runtimeValues.CurrentZoomPercentageDampened);
    const bool lensChanged = std::abs(lens - std::exchange(_lastLensValue, lens)) > MotionTolerance;
    _isZooming = lensChanged || glm::length(correction) > MotionTolerance;
}

float CameraController::LensValue(float zoom) const
{
    const CameraZoomConfiguration& config = ZoomConfig();
    // An overshooting zoom can be negative, and pow of a negative base with a fractional exponent
    // is NaN. The power therefore works on the size alone: -0.3 with power 2 becomes -0.09.
    const float eased = std::copysign(std::pow(std::abs(zoom), config.FovTransitionPower), zoom);
    const float correction = runtimeValues.MinZoomCorrectionFactor;
    // With FovMin 60, a correction of 2 gives 30, while 0.5 would give 120 and is held at 60.
    const float widest = correction == 0 ? config.FovMin : std::min(config.FovMin, config.FovMin / correction);
    return Lerp(widest, config.FovMax, eased);
}

void CameraController::HandleCameraDragging(Vector2 drag, Vector2 centre, bool firstTouch)
{
    Vector3& plane = runtimeValues.TargetPlanePosition;
    // The plane is chosen when the finger lands and kept for the whole drag, so that the ground
    // keeps pace with the finger even when it passes over higher or lower colliders.
    if (firstTouch) {
        if (const auto hit = Physics::Raycast(gameCamera->ScreenPointToRay(centre)))
            plane = hit->Point;
    }
    // Former point minus present point: the anchor moves against the finger, and the ground seems
    // to follow it. The amount is only stored here; ApplyMovementDamping pays it out.
    runtimeValues.RemainingMoveDelta += PointUnderScreen(centre - drag, plane) - PointUnderScreen(centre, plane);
}

void CameraController::MoveAnchor(Vector3 position, Vector2 centre)
{
    const Vector3 before = PointUnderScreen(centre, runtimeValues.TargetPlanePosition);
    // The zoom's correction is already in the anchor's position, so it does not count as movement
    // here.
    _isMoving = glm::distance(position, Anchor().Position()) > MotionTolerance;
    Anchor().SetPosition(position);
    const Vector3 after = PointUnderScreen(centre, runtimeValues.TargetPlanePosition);
    runtimeValues.DeltaMovementPoints.push_back({after - before, GameTime()});
}

Vector3 CameraController::HandleFocusObject(Vector3 position, Fingers fingers)
{
    if (focusConfig.IsInteruptable && std::ranges::any_of(fingers, &Finger::WentDown))
        focusConfig.IsActive = false;
    if (!focusConfig.IsActive)
        return position;

    Vector3 target = focusConfig.GetTargetVector();
    if (focusConfig.IsZooming && boundaryConfig.EnableBoundaries())
        target = ReachableFocusTarget(target);
    // A half that was not asked for counts as arrived. Both halves run each frame, so the zoom
    // does not wait for the movement.
    const bool moved = !focusConfig.IsMoving || MoveTowardsFocus(position, target);
    const bool zoomed = !focusConfig.IsZooming || ZoomTowardsFocus();
    if (!moved || !zoomed || focusConfig.IsFollowing)
        return position;

    // Cleared before the message goes out, so that a new request made by a listener is not
    // switched off here.
    focusConfig.IsActive = false;
    if (auto* hub = _messageHubService.TryGet())
        hub->Publish(CameraMessages::CameraReachedTarget{});
    return position;
}

// Tries out the final zoom, to aim at what the boundary will really let the screen's centre show.
Vector3 CameraController::ReachableFocusTarget(Vector3 target)
{
    // The trial moves the real anchor and lens, because the screen projections read them. Position
    // and zoom must both be put back before returning, or the trial pose would leak into the rest
    // of the frame.
    const Vector3 anchorPosition = Anchor().Position();
    ApplyZoomFactor(focusConfig.ZoomTargetValue);
    const Vector3 desired = anchorPosition + (target - PointUnderViewport(ViewportCenter, target));
    Anchor().SetPosition(ApplyBoundaryBehaviour(desired, false, false, focusConfig.ZoomTargetValue));
    const Vector3 reachable = PointUnderViewport(ViewportCenter, target);

    Anchor().SetPosition(anchorPosition);
    ApplyZoomFactor(runtimeValues.CurrentZoomPercentageDampened);
    return reachable;
}

bool CameraController::MoveTowardsFocus(Vector3& position, Vector3 target) const
{
    const Vector3 desired = position + (target - PointUnderViewport(focusConfig.FocusCenter, target));
    // The goal is bounded before the distance is measured. A target outside the box would
    // otherwise never come within reach, and the request would not end.
    const Vector3 rest = ApplyBoundaryBehaviour(desired, false, false) - position;
    position += rest * GetDampenFactor(focusConfig.MovementDampening);
    return glm::length(rest) < focusConfig.ReachRange;
}

bool CameraController::ZoomTowardsFocus()
{
    runtimeValues.LastGestureCenter = gameCamera->ViewportToScreenPoint(ViewportCenter);
    const float zoom = Lerp(runtimeValues.CurrentZoomPercentageDampened, focusConfig.ZoomTargetValue,
                            GetDampenFactor(focusConfig.ZoomingDampening));
    // Setting both values leaves the dampening in HandleZoomChange nothing to catch up on. The
    // camera itself takes on the new zoom in the next frame's zoom step.
    runtimeValues.CurrentZoomPercentageDampened = zoom;
    runtimeValues.CurrentZoomPercentage = zoom;
    return std::abs(focusConfig.ZoomTargetValue - zoom) < ZoomReachRange;
}

Vector3 CameraController::ApplyVelocityMotion(Vector3 position)
{
    Vector3& velocity = runtimeValues.CurrentVelocity;
    position += velocity * Time::DeltaTime();
    velocity = Lerp(velocity, Vector3(0), GetDampenFactor(cameraDraggingConfig.DampeningInertia));
    return position;
}

Vector3 CameraController::ApplyMovementDamping(Vector3 position, bool touched)
{
    const float dampening = touched ? cameraDraggingConfig.DampeningDragging : cameraDraggingConfig.DampeningInertia;
    // A factor of 0.25 pays out 0.25 of a stored 1.0, then 0.1875 of the remaining 0.75, and so
    // on.
    const Vector3 step = runtimeValues.RemainingMoveDelta * GetDampenFactor(dampening);
    runtimeValues.RemainingMoveDelta -= step;
    return position + step;
}

Vector3 CameraController::ApplyEdgeNavigation(Vector3 position, Fingers fingers) const
{
    if (!controllerConfig.EnableEdgePanning() || fingers.size() != 1 || !fingers.front().IsHeld)
        return position;
    const Vector2 screen = Screen::Size();
    const Vector2 finger = fingers.front().ScreenPosition;
    const float margin = cameraDraggingConfig.ScreenEdgeNavigationMargin;
    const float depth = std::max(EdgeDepth(finger.x, screen.x, margin), EdgeDepth(finger.y, screen.y, margin));
    if (depth < Epsilon)
        return position;

    // The push points from the screen's centre to the finger, in pixels. Projecting it onto the
    // ground makes the same push cover more ground in a wider view.
    const Vector2 push = Normalized(finger - screen / 2.0f) * (depth * cameraDraggingConfig.ScreenEdgeNavigationPower);
    const auto hit = Physics::Raycast(gameCamera->ViewportPointToRay(ViewportCenter));
    const Vector3 ground = hit ? hit->Point : Vector3(0);
    return position + PointUnderViewport(ViewportCenter + gameCamera->ScreenToViewportPoint(push), ground) - ground;
}

Vector3 CameraController::ApplyBoundaryBehaviour(Vector3 position, bool touched, bool dampen,
                                                 std::optional<float> zoom) const
{
    if (!boundaryConfig.EnableBoundaries())
        return position;
    const float atZoom = zoom.value_or(runtimeValues.CurrentZoomPercentage);
    const float extend = touched ? CalcBoundaryMargin(atZoom) : 0;
    const Vector3 bounded = boundaryConfig.Boundary->ApplyBoundary(position, atZoom, extend);
    // A finger can pull up to the widened box. After release the margin is gone and the anchor
    // eases back: with an edge at 10 and a margin of 2 it can reach 12, and a factor of 0.25 then
    // takes it to 11.5.
    if (!dampen || touched)
        return bounded;
    return Lerp(position, bounded, GetDampenFactor(boundaryConfig.BoundaryDampening));
}

float CameraController::CalcBoundaryMargin(float zoom) const
{
    return Lerp(boundaryConfig.SoftBoundaryMarginMin, boundaryConfig.SoftBoundaryMarginMax, zoom);
}

} // namespace Zavrinto::Modules
