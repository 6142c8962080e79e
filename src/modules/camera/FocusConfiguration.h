#pragma once

#include "engine/core/Handle.h"
#include "engine/math/Geometry.h"

namespace Engine {
class SceneObject;
}

namespace Zavrinto::Modules {

/// A request that the camera glide somewhere, made by writing it to CameraController::focusConfig.
/// Its arrival is CameraMessages::CameraReachedTarget; one that is interrupted or overwritten never reports.
struct FocusConfiguration {
    bool IsActive = false;
    /// A finger going down ends the request. When false, the player's input is ignored instead.
    bool IsInteruptable = false;
    bool IsMoving = false;
    bool IsZooming = false;
    /// Keeps tracking the target, and so never arrives.
    bool IsFollowing = false;
    Engine::Handle<Engine::SceneObject> FocusTransform;
    /// In FocusTransform's space, or in the world's without one.
    Engine::Vector3 Offset{0, 0, 0};
    /// Where in the viewport the target comes to rest.
    Engine::Vector2 FocusCenter{0, 0};
    float MovementDampening = 0;
    float ZoomingDampening = 0;
    float ZoomTargetValue = 0;
    /// The world distance below which the move has arrived.
    float ReachRange = 0;

    Engine::Vector3 GetTargetVector() const;
};

/// The usual requests: interruptible, and ending with the target at the screen's centre.
namespace CameraConfigurationFactory {

FocusConfiguration GetFocusConfigurationByTransform(Engine::SceneObject* transform);
FocusConfiguration GetFocusConfigurationByWorldPosition(Engine::Vector3 worldPosition);
FocusConfiguration GetFocusConfigurationByTransformWithZoom(Engine::SceneObject* transform, float zoomTargetValue);

} // namespace CameraConfigurationFactory

} // namespace Zavrinto::Modules
