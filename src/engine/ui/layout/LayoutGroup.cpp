/*
 * Supplies what layout groups share: stored sizes, the children to arrange and the alignment
 * arithmetic. The size getters only return what Measure last stored, so it has to run before they
 * are read.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void LayoutGroup::Measure(int axis)
{
    _sizes[axis] = CalculateSizes(axis);
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const
{
    std::vector<RectTransform*> children;
    for (int index = 0; index < Object().ChildCount(); ++index) {
        const SceneObject& child = Object().Child(index);
        if (!child.IsActiveSelf() || child.IsDestroyPending() || LayoutUtility::IgnoresLayout(child))
            continue;
        if (auto* rect = child.GetComponent<RectTransform>())
            children.push_back(rect);
    }
    return children;
}

float LayoutGroup::InnerSize(int axis) const
{
    return GetRectTransform().Size()[axis] - padding.Total(axis);
}

float LayoutGroup::AlignmentOnAxis(int axis) const
{
    // Relies on the enum's order, three to a row: MiddleRight is 5, which gives 2 / 2 = 1 across
    // and 1 / 2 = 0.5 down.
    const int cell = static_cast<int>(childAlignment);
    const int step = axis == 0 ? cell % 3 : cell / 3;
    return static_cast<float>(step) / 2;
}

float LayoutGroup::StartOffset(int axis, float contentSize) const
{
    // Content larger than the inner size makes the difference negative, so centred content sticks
    // out equally at both ends.
    return padding.Leading(axis) + (InnerSize(axis) - contentSize) * AlignmentOnAxis(axis);
}

} // namespace Engine
