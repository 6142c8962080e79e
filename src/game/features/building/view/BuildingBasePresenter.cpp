/*
 * Holds the binding of a floating panel to a quarter and a slot, and drives its visibility, alpha,
 * position and scale. Show stores the binding and runs the hooks of the derived panel, which read
 * it back through the accessors here; the accessors throw when their part of the binding is
 * missing. Visibility switches the container on and off, while the alpha belongs to the canvas
 * group, so the two are independent. Scale changes are only noted when they arrive and are applied
 * in LateUpdate.
 */
#include "game/features/building/view/BuildingBasePresenter.h"

#include "engine/animation/UiAnimated.h"
#include "engine/core/Exceptions.h"
#include "engine/math/Numbers.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/design/definitions/BuildingDefinition.h"
#include "game/features/quarter/QuarterVO.h"
#include "game/integration/logger/LoggerGame.h"
#include "zavcore/logger/CoreLogger.h"

namespace Zavrinto::Game {

using namespace Engine;

void BuildingBasePresenter::Show(QuarterPtr quarter, const Game::BuildingSlotDefinition* buildingSlotDefinition,
                                 IQuarterViewDataProvider* quarterViewDataProvider)
{
    _quarter = std::move(quarter);
    _buildingSlotDefinition = buildingSlotDefinition;
    _quarterViewDataProvider = quarterViewDataProvider;

    const bool isBound = _quarter && _buildingSlotDefinition;
    SetIsViewVisible(isBound);
    if (!isBound) {
        // Message handlers ask for the slot, which throws once the panel is unbound, so the
        // subscriptions of an earlier binding have to go.
        UnsubscribeAll();
        return;
    }

    // UpdateView comes last so that it can overrule the steps before it: the manager panel, for
    // one, hides itself and drops its fresh subscriptions there.
    OnShow();
    Subscribe();
    UpdateView();
}

void BuildingBasePresenter::Hide()
{
    UnsubscribeAll();
    SetIsViewVisible(false);
}

bool BuildingBasePresenter::IsViewVisible() const
{
    return container->IsActiveSelf();
}

void BuildingBasePresenter::SetIsViewVisible(bool visible)
{
    container->SetActive(visible);
}

void BuildingBasePresenter::SetVisibility(bool visible, bool animated, Callback<> callbackOnComplete)
{
    if (!canvasGroup) {
        Core::CoreLogger::Error(LoggerGame::Game_Error,
                                "Trying to set visibility with a missing CanvasGroup reference: " + Object().Path());
        return;
    }

    const float alpha = visible ? 1 : 0;
    if (animated) {
        // Starts from the opposite end, whatever the alpha was: showing runs from 0 to 1, hiding
        // from 1 to 0.
        SetAlpha(1 - alpha);
        Fade(alpha, std::move(callbackOnComplete));
        return;
    }
    SetAlpha(alpha);
    callbackOnComplete();
}

void BuildingBasePresenter::SetAlpha(float value)
{
    canvasGroup->SetAlpha(value);
}

void BuildingBasePresenter::Fade(float endValue, Callback<> callbackOnComplete)
{
    // The earlier fade is completed before its handle is replaced, so that two fades do not
    // compete for the same alpha.
    _tween.Complete();
    _tween = Tweens::Fade(*canvasGroup, endValue, fadeDuration).OnComplete(std::move(callbackOnComplete));
}

void BuildingBasePresenter::UpdatePosition(Vector2 position)
{
    rectTransform->SetAnchoredPosition(position);
}

void BuildingBasePresenter::UpdateScaling(float fieldOfView, float minScalingThreshold, float maxScalingThreshold,
                                          float minScalingFactor, float maxScalingFactor)
{
    // The thresholds are passed in reverse, so a small field of view gives a large scale. With
    // thresholds 20 and 60, factors 0.5 and 1 and a field of view of 30, closeness is 0.75 and the
    // scale 0.875.
    const float closeness = InverseLerp(maxScalingThreshold, minScalingThreshold, fieldOfView);
    const float scale = Lerp(minScalingFactor, maxScalingFactor, closeness);
    if (scale == _scaleFactor)
        return;

    _scaleFactor = scale;
    _scaleChanged = true;
}

void BuildingBasePresenter::LateUpdate()
{
    // Clears the flag while reading it, so several scaling calls in one frame cost a single write
    // to the container.
    if (std::exchange(_scaleChanged, false))
        container->SetLocalScale(Vector3(_scaleFactor));
}

const BuildingSlotDefinition& BuildingBasePresenter::BuildingSlotDefinition() const
{
    return Require(_buildingSlotDefinition, "The panel's building slot");
}

IQuarterViewDataProvider& BuildingBasePresenter::QuarterViewDataProvider() const
{
    return Require(_quarterViewDataProvider, "The panel's quarter view");
}

BuildingPtr BuildingBasePresenter::Building() const
{
    return Require(_quarter, "The panel's quarter").GetBuildingForSlot(Slot());
}

BuildingSlotEnum BuildingBasePresenter::Slot() const
{
    return BuildingSlotDefinition().BuildingSlot;
}

BuildingType BuildingBasePresenter::SlotBuildingType() const
{
    return BuildingSlotDefinition().BuildingDefinition->BuildingType;
}

bool BuildingBasePresenter::IsMatchingQuarterAndSlot(const QuarterPtr& quarter, BuildingSlotEnum buildingSlot) const
{
    // Quarters are compared by definition id, not by pointer, so a message carrying another object
    // for the same quarter still matches. A null quarter on either side, or an unbound slot, gives
    // false.
    return _quarter && quarter && _quarter->DefinitionId() == quarter->DefinitionId() && _buildingSlotDefinition &&
           _buildingSlotDefinition->BuildingSlot == buildingSlot;
}

} // namespace Zavrinto::Game
