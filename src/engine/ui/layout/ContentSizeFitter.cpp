/*
 * Resizes its rectangle on each axis that has a fit mode, which relies on a group on the same
 * object having been measured for that axis first.
 */
#include "engine/ui/layout/ContentSizeFitter.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutUtility.h"

namespace Engine {

void ContentSizeFitter::SetLayout(int axis)
{
    const FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    if (mode == FitMode::Unconstrained)
        return;
    const LayoutSizes sizes = LayoutUtility::GetSizes(Object(), axis);
    GetRectTransform().SetSizeWithCurrentAnchors(axis, mode == FitMode::MinSize ? sizes.Min : sizes.Preferred);
}

} // namespace Engine
