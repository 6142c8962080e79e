/*
 * Follows a press from down to click, emitting its own signals after the base button's handling
 * and scaling the object up and back. Down stores the time, and up and click measure against it
 * where a subclass limits the length of a tap. The grey look is separate from the switch, and only
 * the two-argument SetInteractable can set both.
 */
#include "game/ui/widgets/DefaultButton.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Tweens.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "zavcore/ui/widgets/DesaturateShaderGroup.h"

namespace Zavrinto::Game {

using namespace Engine;

void DefaultButton::SetInteractable(bool isInteractable, bool shouldUpdateSaturate)
{
    SetInteractable(isInteractable);
    if (shouldUpdateSaturate)
        SetIsSaturated(isInteractable);
}

void DefaultButton::SetIsSaturated(bool saturated)
{
    _isSaturated = saturated;
    if (auto* animator = Object().GetComponent<Animator>())
        animator->SetBool("IsSaturated", saturated);
    for (const auto& images : disableableImages)
        images->Desaturate(!saturated);
    for (const auto& text : disableableTexts)
        text->SetFontMaterial(saturated ? normalFontMaterial : disabledFontMaterial);
}

bool DefaultButton::IsTapDurationWithinAllowedBounds() const
{
    // By default any length passes; where AllowClicksWithinTapDuration is true, 0.3 seconds passes
    // and 0.5 does not.
    return !AllowClicksWithinTapDuration() || Time::GameTime() - _timeOnDown < ToleratedTapDuration;
}

void DefaultButton::OnPointerDown(PointerEventData& event)
{
    Button::OnPointerDown(event);
    _timeOnDown = Time::GameTime();
    if (!IsInteractable())
        return;
    OnPointerDownAction.Emit();
    _swelling = Tweens::Scale(Object(), Scale, ScaleTime);
}

void DefaultButton::OnPointerUp(PointerEventData& event)
{
    Button::OnPointerUp(event);
    if (!IsInteractable())
        return;
    if (IsTapDurationWithinAllowedBounds())
        OnPointerUpAction.Emit();
    // Outside the check above, so that a press held too long still shrinks back.
    Tweens::Scale(Object(), 1.0f, ScaleTime);
}

void DefaultButton::OnPointerClick(PointerEventData& event)
{
    // OnClick may close the view, which must not swallow the action; only the button's own switch may.
    const bool wasUsable = IsInteractable();
    Button::OnPointerClick(event);
    if (wasUsable && Interactable() && IsTapDurationWithinAllowedBounds())
        OnPointerClickAction.Emit();
}

void DefaultButton::OnEnable()
{
    Button::OnEnable();
    // A tween still swelling would overwrite the reset below.
    _swelling.Kill();
    Object().SetLocalScale(Vector3(1));
}

} // namespace Zavrinto::Game
