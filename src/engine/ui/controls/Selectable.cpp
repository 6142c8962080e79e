/*
 * Turns pointer events, enabling and the interactable switch into flags, and works out from them
 * the one tint that the target graphic shows. Each handler changes its flag first and calls
 * RefreshTint last, because the tint is read from the flags at that moment. Which object is
 * selected is kept by the EventSystem, not here.
 */
#include "engine/ui/controls/Selectable.h"

#include "engine/runtime/Runtime.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/EventSystem.h"

namespace Engine {

void Selectable::SetInteractable(bool interactable)
{
    _interactable = interactable;
    if (!interactable)
        Deselect();
    RefreshTint();
}

bool Selectable::IsInteractable() const
{
    return _interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(Object());
}

void Selectable::Select()
{
    EventSystem::Current().SetSelected(&Object());
}

void Selectable::Deselect()
{
    // Does nothing when there is no EventSystem, and leaves the selection alone when another
    // object holds it.
    auto* events = TryGlobal<EventSystem>();
    if (events && events->CurrentSelected() == &Object())
        events->SetSelected(nullptr);
}

void Selectable::OnPointerDown(PointerEventData& /*event*/)
{
    if (IsInteractable())
        Select();
    // Recorded even while interaction is forbidden: CurrentTint tests for that first, so the press
    // shows only if interaction is allowed again before the pointer goes up.
    _pressed = true;
    RefreshTint();
}

void Selectable::OnPointerUp(PointerEventData& /*event*/)
{
    _pressed = false;
    RefreshTint();
}

void Selectable::OnPointerEnter(PointerEventData& /*event*/)
{
    _hovered = true;
    RefreshTint();
}

void Selectable::OnPointerExit(PointerEventData& /*event*/)
{
    _hovered = false;
    RefreshTint();
}

void Selectable::OnAttached()
{
    RectTransform::Of(Object());
}

void Selectable::OnEnable()
{
    RefreshTint();
}

void Selectable::OnDisable()
{
    // Cleared so that a control disabled in mid-press doesn't come back looking pressed.
    _pressed = false;
    _hovered = false;
    Deselect();
    RefreshTint();
}

Color Selectable::CurrentTint() const
{
    if (!_interactable || !CanvasGroup::AllowsInteraction(Object()))
        return tints.Disabled;
    if (_pressed)
        return tints.Pressed;
    return _hovered ? tints.Highlighted : tints.Normal;
}

void Selectable::RefreshTint()
{
    if (targetGraphic)
        targetGraphic->SetTint(CurrentTint());
}

} // namespace Engine
