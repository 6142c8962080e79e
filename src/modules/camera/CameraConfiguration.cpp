/*
 * Blends two zoom configurations field by field, giving the settings that lie a fraction t of the
 * way between them.
 */
#include "modules/camera/CameraConfiguration.h"

namespace Zavrinto::Modules {

// Each result field depends only on the same field of the two inputs, so result may be the same
// object as from or to. The list has to match the struct: a field added there but not here would
// keep whatever result held before.
void CameraZoomConfiguration::Lerp(const CameraZoomConfiguration& from, const CameraZoomConfiguration& to,
                                   CameraZoomConfiguration& result, float t)
{
    result.WheelSensitivity = Engine::Lerp(from.WheelSensitivity, to.WheelSensitivity, t);
    result.PinchSensitivity = Engine::Lerp(from.PinchSensitivity, to.PinchSensitivity, t);
    result.FovMax = Engine::Lerp(from.FovMax, to.FovMax, t);
    result.FovMin = Engine::Lerp(from.FovMin, to.FovMin, t);
    result.FovTransitionPower = Engine::Lerp(from.FovTransitionPower, to.FovTransitionPower, t);
    result.ZoomDistanceRangeMax = Engine::Lerp(from.ZoomDistanceRangeMax, to.ZoomDistanceRangeMax, t);
    result.ZoomDistanceRangeMin = Engine::Lerp(from.ZoomDistanceRangeMin, to.ZoomDistanceRangeMin, t);
    result.InputDampening = Engine::Lerp(from.InputDampening, to.InputDampening, t);
    result.OvershotDampeningMax = Engine::Lerp(from.OvershotDampeningMax, to.OvershotDampeningMax, t);
    result.OvershotDampeningMin = Engine::Lerp(from.OvershotDampeningMin, to.OvershotDampeningMin, t);
    result.OvershotMarginMin = Engine::Lerp(from.OvershotMarginMin, to.OvershotMarginMin, t);
    result.OvershotMarginMax = Engine::Lerp(from.OvershotMarginMax, to.OvershotMarginMax, t);
    result.ToggleZoomMax = Engine::Lerp(from.ToggleZoomMax, to.ToggleZoomMax, t);
    result.ToggleZoomMin = Engine::Lerp(from.ToggleZoomMin, to.ToggleZoomMin, t);
    result.ToggleDampening = Engine::Lerp(from.ToggleDampening, to.ToggleDampening, t);
    // These are blended as plain vectors, not turned: halfway between (0, -1, 0) and (0, 0, 1)
    // lies (0, -0.5, 0.5), about 0.71 long. SlerpDirection normalises both ends before it turns
    // between them.
    result.CameraForwardMax = Engine::Lerp(from.CameraForwardMax, to.CameraForwardMax, t);
    result.CameraForwardMin = Engine::Lerp(from.CameraForwardMin, to.CameraForwardMin, t);
}

} // namespace Zavrinto::Modules
