/*
 * Shows or hides the slots' canvas groups through their alpha, either at once or in one joint
 * fade. Show and Hide both pass through SetVisibility, and the callback runs when the change is
 * complete, which without animation is before the call returns.
 */
#include "game/ui/hud/SelectedQuarterView.h"

#include "engine/animation/UiAnimated.h"
#include "engine/ui/CanvasGroup.h"

namespace Zavrinto::Game {

using namespace Engine;

void SelectedQuarterView::SetVisibility(bool visible, bool animated, Callback<> onComplete, BuildingSlotEnum ignored)
{
    const float alpha = visible ? 1 : 0;
    if (animated) {
        // The fade starts from the opposite end, whatever alpha the groups had. Showing groups
        // that are already opaque thus drops them to 0 and fades them in again.
        SetAlpha(1 - alpha, ignored);
        Fade(alpha, ignored, std::move(onComplete));
        return;
    }
    SetAlpha(alpha, ignored);
    onComplete();
}

void SelectedQuarterView::Show(bool animated, Callback<> onComplete, BuildingSlotEnum ignored)
{
    SetVisibility(true, animated, std::move(onComplete), ignored);
}

void SelectedQuarterView::Hide(bool animated, Callback<> onComplete, BuildingSlotEnum ignored)
{
    SetVisibility(false, animated, std::move(onComplete), ignored);
}

void SelectedQuarterView::SetAlpha(float value, BuildingSlotEnum ignored)
{
    for (const CanvasGroupSlot& group : canvasGroups) {
        if (group.Slot != ignored)
            group.CanvasGroup->SetAlpha(value);
    }
}

void SelectedQuarterView::Fade(float endValue, BuildingSlotEnum ignored, Callback<> onComplete)
{
    const Sequence fades(*this);
    for (const CanvasGroupSlot& group : canvasGroups) {
        if (group.Slot != ignored)
            fades.Join(Tweens::Fade(*group.CanvasGroup, endValue, fadeDuration));
    }
    fades.OnComplete(std::move(onComplete));
}

} // namespace Zavrinto::Game
