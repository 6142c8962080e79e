/*
 * Builds camera focus requests and resolves the point they aim at. The position and zoom variants
 * start from the plain transform request and change only what differs, so a new default set there
 * reaches them too.
 */
#include "modules/camera/FocusConfiguration.h"

#include "engine/scene/SceneObject.h"

namespace Zavrinto::Modules {

using namespace Engine;

namespace {

constexpr float GlideDampening = 40;
constexpr float ZoomGlideDampening = 20;
constexpr float DefaultReachRange = 0.05f;

} // namespace

Vector3 FocusConfiguration::GetTargetVector() const
{
    // Evaluated anew on each call, so a moving object yields its current position.
    return FocusTransform ? FocusTransform->TransformPoint(Offset) : Offset;
}

FocusConfiguration CameraConfigurationFactory::GetFocusConfigurationByTransform(SceneObject* transform)
{
    // Members not named here keep their defaults: no offset, no zoom and no following.
    return {.IsActive = true,
            .IsInteruptable = true,
            .IsMoving = true,
            .FocusTransform = transform,
            .FocusCenter = {0.5f, 0.5f},
            .MovementDampening = GlideDampening,
            .ZoomingDampening = GlideDampening,
            .ReachRange = DefaultReachRange};
}

FocusConfiguration CameraConfigurationFactory::GetFocusConfigurationByWorldPosition(Vector3 worldPosition)
{
    // Without a transform, GetTargetVector returns Offset unchanged, which lets it carry the world
    // position.
    FocusConfiguration focus = GetFocusConfigurationByTransform(nullptr);
    focus.Offset = worldPosition;
    return focus;
}

FocusConfiguration CameraConfigurationFactory::GetFocusConfigurationByTransformWithZoom(SceneObject* transform,
                                                                                        float zoomTargetValue)
{
    FocusConfiguration focus = GetFocusConfigurationByTransform(transform);
    focus.IsZooming = true;
    // Both dampenings change together, from 40 to 20, so the move and the zoom keep the same
    // value.
    focus.MovementDampening = ZoomGlideDampening;
    focus.ZoomingDampening = ZoomGlideDampening;
    focus.ZoomTargetValue = zoomTargetValue;
    return focus;
}

} // namespace Zavrinto::Modules
