/*
 * Holds the look and the flight flag of one flying item, while its movement comes from outside.
 * SetData prepares a pooled item, then Show, StartFly and EndFly follow in that order.
 */
#include "game/features/chest/view/OpenChestFlyItemView.h"

#include "engine/animation/Tweens.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace Zavrinto::Game {

using namespace Engine;

void OpenChestFlyItemView::SetData(SceneObject& flyTarget, Vector2 canvasPoint)
{
    // A pooled item may have been collected in mid-flight.
    Tweens::Kill(Object());
    _flyTarget = &flyTarget;
    _isInFlyTransition = false;
    rootTransform->SetAnchoredPosition(canvasPoint);
}

void OpenChestFlyItemView::Show()
{
    Object().SetActive(true);
}

void OpenChestFlyItemView::Hide()
{
    Object().SetActive(false);
}

void OpenChestFlyItemView::StartFly(float duration)
{
    _isInFlyTransition = true;
    // Starts from nothing, because the tween below grows the item to full size during the flight.
    Object().SetLocalScale(Vector3(0));
    Tweens::Scale(Object(), 1.0f, duration);
    SetTrailActive(false);
    if (endEffect)
        endEffect->SetActive(false);
}

void OpenChestFlyItemView::EndFly()
{
    _isInFlyTransition = false;
    if (endEffect)
        endEffect->SetActive(true);
    // Both StartFly and EndFly switch the trail off, so a caller who wants it must turn it on
    // after the call.
    SetTrailActive(false);
}

void OpenChestFlyItemView::SetTrailActive(bool active)
{
    if (particleTrail)
        particleTrail->SetActive(active);
}

} // namespace Zavrinto::Game
