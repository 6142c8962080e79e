/*
 * Gives the scaler on its object a template's settings at start, and can compare any scaler with
 * that template. Without a template it changes nothing and matches nothing.
 */
#include "game/ui/widgets/CanvasScalerReference.h"

#include "engine/math/Numbers.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasScaler.h"

namespace Zavrinto::Game {

using namespace Engine;

bool CanvasScalerReference::Similar(const CanvasScaler& scaler) const
{
    if (!canvasScalerTemplate)
        return false;
    const CanvasScalerSettings& a = canvasScalerTemplate->Settings();
    const CanvasScalerSettings& b = scaler.Settings();
    // The modes and the unit must be equal, while the numbers need only be about equal, since
    // floats may differ by rounding. One difference is enough for false, whatever the scale mode.
    return a.ScaleMode == b.ScaleMode && a.MatchMode == b.MatchMode && a.Unit == b.Unit &&
           Approximately(a.ScaleFactor, b.ScaleFactor) &&
           Approximately(a.ReferenceResolution.x, b.ReferenceResolution.x) &&
           Approximately(a.ReferenceResolution.y, b.ReferenceResolution.y) &&
           Approximately(a.MatchWidthOrHeight, b.MatchWidthOrHeight) &&
           Approximately(a.DefaultSpriteDpi, b.DefaultSpriteDpi) &&
           Approximately(a.DynamicPixelsPerUnit, b.DynamicPixelsPerUnit) &&
           Approximately(a.ReferencePixelsPerUnit, b.ReferencePixelsPerUnit);
}

void CanvasScalerReference::Start()
{
    auto* scaler = Object().GetComponent<CanvasScaler>();
    if (scaler && canvasScalerTemplate)
        scaler->SetSettings(canvasScalerTemplate->Settings());
}

} // namespace Zavrinto::Game
