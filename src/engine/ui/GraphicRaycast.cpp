/*
 * Asks the CanvasTree for its sheets from back to front, tests each item against its groups, its
 * mask and its own rectangle, and reverses the hits so that the front one comes first. Refreshing
 * the tree here is what lets hits see changes that have not been drawn yet.
 */
#include "engine/ui/GraphicRaycast.h"

#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/CanvasTree.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {

bool Covers(const Graphic& graphic, Vector2 screenPoint, const Camera* camera)
{
    const RectTransform& rect = graphic.GetRectTransform();
    const auto local = rect.ScreenToLocalPoint(screenPoint, camera);
    const float margin = graphic.RaycastMargin();
    // The margin is in the rectangle's own units: 10 makes a width of 100 catch pointers over 120.
    // A point without a local position hits nothing.
    return local && Rect::FromMinMax(rect.GetRect().Min() - margin, rect.GetRect().Max() + margin).Contains(*local);
}

} // namespace

std::vector<Handle<Graphic>> RaycastGraphics(Vector2 screenPoint)
{
    auto& tree = Global<CanvasTree>();
    std::vector<Handle<Graphic>> hits;
    for (const CanvasTree::Sheet* sheet : tree.Refresh()) {
        if (sheet->View && (!sheet->View->IsActiveAndEnabled() || sheet->View->targetTexture))
            continue;
        for (const CanvasTree::Item& item : sheet->Items) {
            if (!item.Target->RaycastTarget() || !tree.GroupOf(item).BlocksRaycasts)
                continue;
            const auto clip = tree.ClipOf(item);
            // The clip is tested against the bare screen point, so a raycast margin does not reach
            // beyond the mask.
            if ((!clip || clip->Contains(screenPoint)) && Covers(*item.Target, screenPoint, sheet->View))
                hits.emplace_back(item.Target);
        }
    }
    std::ranges::reverse(hits);
    return hits;
}

} // namespace Engine
