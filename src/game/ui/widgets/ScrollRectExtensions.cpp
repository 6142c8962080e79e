/*
 * Measures target and content as boxes in the viewport's space, turns the distance between the
 * centers into a share of the scrollable length, and tweens the list's normalized position by it.
 */
#include "game/ui/widgets/ScrollRectExtensions.h"

#include "engine/animation/Tweens.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollView.h"

namespace Zavrinto::Game::ScrollRectExtensions {

using namespace Engine;

Tween ScrollToCenter(ScrollView& scrollRect, const RectTransform& target, float duration, ScrollRectAxis axis)
{
    const int index = static_cast<int>(axis);
    const RectTransform& viewport = scrollRect.Viewport();
    const float distance =
        viewport.GetRect().Center()[index] - TransformBoundsTo(&target, viewport.Object()).Center[index];
    const float start = scrollRect.NormalizedPosition()[index];
    // With 1000 to scroll, a target 300 below the middle gives a distance of 300 and takes
    // position 0.8 to 0.5. The clamp stops the list at its ends.
    const float end = Clamp01(start - NormalizeScrollDistance(scrollRect, axis, distance));
    // Runs after this function has returned, so it copies the index and refers only to the view.
    const auto scroll = [&scrollRect, index](float position) { scrollRect.SetNormalizedPosition(index, position); };
    return Tweens::Value(start, end, duration, {&scrollRect, scroll});
}

Bounds TransformBoundsTo(const RectTransform* source, const SceneObject& target)
{
    if (!source)
        return {Vector3(0), Vector3(0)};
    const auto corners = source->WorldCorners();
    // Begins at a real corner, since a box begun at the origin would include the origin too.
    Bounds bounds{target.InverseTransformPoint(corners.front()), Vector3(0)};
    for (const Vector3& corner : corners)
        bounds.Encapsulate(target.InverseTransformPoint(corner));
    return bounds;
}

float NormalizeScrollDistance(const ScrollView& scrollRect, ScrollRectAxis axis, float distance)
{
    const int index = static_cast<int>(axis);
    const RectTransform& viewport = scrollRect.Viewport();
    const float scrollable =
        TransformBoundsTo(scrollRect.content, viewport.Object()).Size[index] - viewport.Size()[index];
    // Content of 1500 in a viewport of 500 leaves 1000 to scroll, so 250 becomes 0.25.
    return scrollable > 0 ? distance / scrollable : 0;
}

} // namespace Zavrinto::Game::ScrollRectExtensions
