#pragma once

#include "engine/core/Handle.h"
#include "engine/math/Geometry.h"

#include <vector>

namespace Engine {
class SceneObject;
}

// The records that tune and drive a CameraController. Every dampening is slower when larger, and instant at 0.
namespace Zavrinto::Modules {

class CameraBoundary;

/// The rig and the input switches.
struct ControllerConfiguration {
    /// Slides over the movement plane; its first child carries the camera.
    Engine::Handle<Engine::SceneObject> CameraAnchor;
    Engine::Vector3 MovementPlaneNormal{0, 1, 0};
    /// The zoom pivot where no collider lies under the fingers.
    Engine::Vector3 CameraPlanePosition{0, 0, 0};
    bool DisableAllInput = false;

    bool EnableDragInput() const { return _enableDragInput && !DisableAllInput; }
    bool EnableZoomInput() const { return _enableZoomInput && !DisableAllInput; }
    bool EnableEdgePanning() const { return _enableEdgePanning && !DisableAllInput; }
    void SetEnableDragInput(bool enable) { _enableDragInput = enable; }
    void SetEnableZoomInput(bool enable) { _enableZoomInput = enable; }
    void SetEnableEdgePanning(bool enable) { _enableEdgePanning = enable; }

private:
    bool _enableDragInput = true;
    bool _enableZoomInput = true;
    bool _enableEdgePanning = false;
};

/// Where the anchor may go, and how far a finger may stretch that.
struct BoundaryConfiguration {
    explicit BoundaryConfiguration(bool enableBoundaries) : _enableBoundaries(enableBoundaries) {}

    Engine::Handle<CameraBoundary> Boundary;
    float BoundaryDampening = 0;
    float SoftBoundaryMarginMin = 0;
    float SoftBoundaryMarginMax = 0;

    bool EnableBoundaries() const { return _enableBoundaries && Boundary != nullptr; }
    void SetEnableBoundaries(bool enable) { _enableBoundaries = enable; }

private:
    bool _enableBoundaries;
};

/// What the zoom percentage means. "Min" values hold at 0, the widest view, and "Max" values at 1, the closest.
/// Shared between the controller and whoever swaps it.
struct CameraZoomConfiguration {
    /// Negative makes a step forward zoom in.
    float WheelSensitivity = 0;
    float PinchSensitivity = 0;
    /// The field of view, or the orthographic size.
    float FovMax = 30;
    float FovMin = 60;
    float FovTransitionPower = 1;
    /// The camera's local z under the anchor, for a perspective camera.
    float ZoomDistanceRangeMax = 0;
    float ZoomDistanceRangeMin = 0;
    float InputDampening = 0;
    float OvershotDampeningMax = 40;
    float OvershotDampeningMin = 40;
    float OvershotMarginMin = 0.3f;
    float OvershotMarginMax = 0.3f;
    float ToggleZoomMax = 0;
    float ToggleZoomMin = 0;
    float ToggleDampening = 0;
    Engine::Vector3 CameraForwardMax{0, 0, 0};
    Engine::Vector3 CameraForwardMin{0, 0, 0};

    static void Lerp(const CameraZoomConfiguration& from, const CameraZoomConfiguration& to,
                     CameraZoomConfiguration& result, float t);
};

/// Dragging, the glide after it, and panning at the screen's edge.
struct CameraDraggingConfiguration {
    float DampeningDragging = 0;
    float DampeningInertia = 0;
    /// The seconds before a release that count towards its velocity; 0 turns the glide off.
    float InertiaTimeWindow = 0;
    float InertiaPower = 0;
    /// A fraction of the screen's size.
    float ScreenEdgeNavigationMargin = 0;
    /// Pixels per frame.
    float ScreenEdgeNavigationPower = 0;
};

/// How the camera starts.
struct InitialValues {
    float ZoomFactor = 0;
    Engine::Handle<Engine::SceneObject> LookAtLocation;
    float BoundaryXFactor = 0;
    float BoundaryYFactor = 0;
    float BoundaryZFactor = 0;
    bool IntroZoomActive = false;
    /// Replaces ZoomDistanceRangeMin at the start, also when there is no intro zoom to bring the old value back.
    float IntroZoomDistanceRangeMin = 0;
    float IntroZoomSpeed = 0;
    float IntroZoomDistanceRangeMinTarget = 0;
};

/// How far one frame moved the ground, and at what game time.
struct DeltaMovementPoint {
    Engine::Vector3 Difference{0, 0, 0};
    float Time = 0;
};

/// What the controller carries from frame to frame.
struct RuntimeStateValues {
    /// A point of the plane on which drags are measured.
    Engine::Vector3 TargetPlanePosition{0, 0, 0};
    float CurrentZoomPercentage = 0;
    float CurrentZoomPercentageDampened = 0;
    /// Above 1 it narrows the widest view; 0 is no correction.
    float MinZoomCorrectionFactor = 0;
    Engine::Vector2 LastGestureCenter{0, 0};
    Engine::Vector3 RemainingMoveDelta{0, 0, 0};
    Engine::Vector3 CurrentVelocity{0, 0, 0};
    std::vector<DeltaMovementPoint> DeltaMovementPoints;
};

} // namespace Zavrinto::Modules
