/*
 * Reads the size of contentBase, adds the offset and writes the clamped result to contentTarget,
 * one axis after the other.
 */
#include "game/ui/widgets/UIContentScaler.h"

#include "engine/math/Numbers.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace Zavrinto::Game {

using namespace Engine;

Routine UIContentScaler::ScaleNextFrame()
{
    co_yield NextFrame{};
    ScaleAxis(0, x);
    ScaleAxis(1, y);
}

void UIContentScaler::ScaleAxis(int axis, AxisSettings& settings) const
{
    // Capped at Max, so that the range for the clamp below stays valid.
    if (settings.OverrideMin)
        settings.Min = std::min(RoomForChildren(axis), settings.Max);
    if (!settings.Scale)
        return;

    float size = contentBase->Size()[axis] + std::max(settings.Offset, 0.0f);
    if (settings.ForceMax && settings.Min < size)
        size = settings.Max;
    contentTarget->SetSizeWithCurrentAnchors(axis, Clamp(size, settings.Min, settings.Max));
}

float UIContentScaler::RoomForChildren(int axis) const
{
    const SceneObject& base = contentBase->Object();
    float room = 0;
    // Takes all children to be as large as the first: 3 children of 100 with an offset of 2 and
    // padding of 20 need 5 * 100 + 20 = 520.
    if (base.ChildCount() > 0)
        room = static_cast<float>(base.ChildCount() + childCountOffset) * RectTransform::Of(base.Child(0)).Size()[axis];
    if (const auto* group = base.GetComponent<LayoutGroup>())
        room += group->padding.Total(axis);
    return room;
}

} // namespace Zavrinto::Game
