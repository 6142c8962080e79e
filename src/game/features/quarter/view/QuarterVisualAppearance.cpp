/*
 * Swaps the quarters' materials around a desaturation transition. Grey materials go on before it
 * starts, and the original ones return only once it has ended with no desaturation left.
 */
#include "game/features/quarter/view/QuarterVisualAppearance.h"

#include "game/features/quarter/QuarterVO.h"
#include "game/features/quarter/view/QuarterView.h"

namespace Zavrinto::Game {

void QuarterVisualAppearance::SetQuarterDesaturation(bool shouldBeDesaturated, bool instant,
                                                     const QuarterVO* quarterToBeSelected, QuarterViews quarterViews)
{
    // Kept because OnFinishSaturation needs the same views later.
    _quarterViews = std::move(quarterViews);
    if (shouldBeDesaturated) {
        for (const auto& [definitionId, view] : _quarterViews) {
            // With no selected quarter, all of them turn grey.
            if (quarterToBeSelected && definitionId == quarterToBeSelected->DefinitionId())
                SetOriginalMaterial(view->Object());
            else
                SetDesaturationMaterial(view->Object());
        }
    }
    StartDesaturationTransition(shouldBeDesaturated, instant);
}

void QuarterVisualAppearance::OnFinishSaturation()
{
    // The transition to grey ended, so the grey materials have to stay.
    if (CurrentDesaturation() > 0)
        return;
    for (const auto& [definitionId, view] : _quarterViews) {
        if (view)
            SetOriginalMaterial(view->Object());
    }
}

} // namespace Zavrinto::Game
