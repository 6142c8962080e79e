/*
 * Lines children up along one axis and fits each one separately across the other. Measuring adds
 * the children's sizes along the line and takes the largest across it. ArrangeAlongLine shares out
 * the room using those stored totals, so they must come from the same children and settings.
 */
#include "engine/ui/layout/LinearLayoutGroup.h"

#include "engine/ui/RectTransform.h"

namespace Engine {

void LinearLayoutGroup::SetLayout(int axis)
{
    if (axis == _lineAxis)
        ArrangeAlongLine(axis);
    else
        ArrangeAcrossLine(axis);
}

LayoutSizes LinearLayoutGroup::CalculateSizes(int axis) const
{
    const auto combine = [&](float total, float size) {
        return axis == _lineAxis ? total + size : std::max(total, size);
    };
    const auto children = LayoutChildren();
    LayoutSizes total;
    for (const RectTransform* child : children) {
        const LayoutSizes sizes = ChildSizes(*child, axis);
        total.Min = combine(total.Min, sizes.Min);
        total.Preferred = combine(total.Preferred, sizes.Preferred);
        total.Flexible = combine(total.Flexible, sizes.Flexible);
    }

    float gaps = padding.Total(axis);
    if (axis == _lineAxis && !children.empty())
        gaps += spacing * static_cast<float>(children.size() - 1);
    // Flexible is a share and not a length, so the gaps stay out of it.
    total.Min += gaps;
    total.Preferred += gaps;
    return total;
}

LayoutSizes LinearLayoutGroup::ChildSizes(const RectTransform& child, int axis) const
{
    const float ownSize = child.Size()[axis];
    LayoutSizes sizes =
        ControlsSize(axis) ? LayoutUtility::GetSizes(child.Object(), axis) : LayoutSizes{ownSize, ownSize, 0};
    if (axis == 0 ? childForceExpandWidth : childForceExpandHeight)
        sizes.Flexible = std::max(sizes.Flexible, 1.0f);
    return sizes;
}

void LinearLayoutGroup::ArrangeAlongLine(int axis)
{
    const float size = GetRectTransform().Size()[axis];
    const float towardsPreferred = InverseLerp(MinSize(axis), PreferredSize(axis), size);
    const float surplus = std::max(size - PreferredSize(axis), 0.0f);
    const bool anyFlexible = FlexibleSize(axis) > 0;
    const float surplusPerShare = anyFlexible ? surplus / FlexibleSize(axis) : 0;

    // Flexible children use up the surplus themselves, so alignment shifts the line only when
    // there are none.
    float position = padding.Leading(axis) + (anyFlexible ? 0 : surplus * AlignmentOnAxis(axis));
    for (RectTransform* child : LayoutChildren()) {
        const LayoutSizes sizes = ChildSizes(*child, axis);
        // Take two children of minimum 50 and preferred 100, with shares 1 and 3 and no gaps. A
        // size of 150 is halfway to preferred and gives each 75, while 400 leaves a surplus of 200
        // and gives 150 and 250.
        const float room = Lerp(sizes.Min, sizes.Preferred, towardsPreferred) + sizes.Flexible * surplusPerShare;
        Place(*child, axis, position, room);
        position += room + spacing;
    }
}

void LinearLayoutGroup::ArrangeAcrossLine(int axis)
{
    const float available = InnerSize(axis);
    for (RectTransform* child : LayoutChildren()) {
        const LayoutSizes sizes = ChildSizes(*child, axis);
        const float wanted = sizes.Flexible > 0 ? available : std::min(sizes.Preferred, available);
        // The minimum wins over the available room: an inflexible child with minimum 120 and
        // preferred 150 gets 120 where 100 is free, and overflows.
        const float room = std::max(wanted, sizes.Min);
        Place(*child, axis, StartOffset(axis, room), room);
    }
}

void LinearLayoutGroup::Place(RectTransform& child, int axis, float start, float room) const
{
    // A child that keeps its own size is aligned inside its room: 40 wide in a room of 100 starts
    // 30 further in when centred.
    const float size = ControlsSize(axis) ? room : child.Size()[axis];
    child.SetInsetAndSize(axis, start + (room - size) * AlignmentOnAxis(axis), size);
}

} // namespace Engine
