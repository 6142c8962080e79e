/*
 * Passes a pointer click on as OnClick while the control is interactable.
 */
#include "engine/ui/controls/Button.h"

namespace Engine {

void Button::OnPointerClick(PointerEventData& /*event*/)
{
    if (IsInteractable())
        OnClick.Emit();
}

} // namespace Engine
