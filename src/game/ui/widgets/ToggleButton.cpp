/*
 * Flips the state on a click, swaps the two objects to match, tells listeners, and then lets
 * DefaultButton handle the click.
 */
#include "game/ui/widgets/ToggleButton.h"

#include "engine/scene/SceneObject.h"

namespace Zavrinto::Game {

void ToggleButton::SetIsToggled(bool toggled)
{
    _isToggled = toggled;
    if (toggleOnObject)
        toggleOnObject->SetActive(toggled);
    if (toggleOffObject)
        toggleOffObject->SetActive(!toggled);
}

void ToggleButton::OnPointerClick(Engine::PointerEventData& event)
{
    if (IsInteractable() && (canBeToggledOff || !_isToggled)) {
        SetIsToggled(!_isToggled);
        OnToggle.Emit(_isToggled);
    }
    // Runs even when the toggle was refused.
    DefaultButton::OnPointerClick(event);
}

} // namespace Zavrinto::Game
