/*
 * Answers the layout system one axis at a time: one class overlays children in a shared rectangle,
 * the other caps the size that its object prefers.
 */
#include "content/theme/LayoutHelpers.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace Zavrinto::Content {

using namespace Engine;

void StackLayoutGroup::SetLayout(int axis)
{
    const float available = InnerSize(axis);
    for (RectTransform* child : LayoutChildren()) {
        const LayoutSizes sizes = LayoutUtility::GetSizes(child->Object(), axis);
        // With 200 available, a child that prefers 120 gets 120, a flexible one gets 200, and one
        // with a minimum of 250 gets 250 and sticks out.
        const float size = std::max(sizes.Flexible > 0 ? available : std::min(sizes.Preferred, available), sizes.Min);
        child->SetInsetAndSize(axis, StartOffset(axis, size), size);
    }
}

LayoutSizes StackLayoutGroup::CalculateSizes(int axis) const
{
    LayoutSizes largest;
    for (const RectTransform* child : LayoutChildren()) {
        const LayoutSizes sizes = LayoutUtility::GetSizes(child->Object(), axis);
        largest.Min = std::max(largest.Min, sizes.Min);
        largest.Preferred = std::max(largest.Preferred, sizes.Preferred);
        // A share, not a length, so unlike the other two it gets no padding below.
        largest.Flexible = std::max(largest.Flexible, sizes.Flexible);
    }
    largest.Min += padding.Total(axis);
    largest.Preferred += padding.Total(axis);
    return largest;
}

float SizeLimit::PreferredSize(int axis) const
{
    // Zero is a real cap; only a negative value means none.
    if (maxSize[axis] < 0)
        return -1;
    float wanted = 0;
    for (const ILayoutElement* element : Object().GetComponents<ILayoutElement>()) {
        // Asking itself would recurse without end. With a cap of 200, a wish for 300 becomes 200
        // and one for 150 stays.
        if (element != this)
            wanted = std::max(wanted, element->PreferredSize(axis));
    }
    return std::min(wanted, maxSize[axis]);
}

} // namespace Zavrinto::Content
