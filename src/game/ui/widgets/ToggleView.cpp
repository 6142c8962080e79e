/*
 * Stores the state and shows one object while hiding the other, skipping whichever is not set.
 */
#include "game/ui/widgets/ToggleView.h"

#include "engine/scene/SceneObject.h"

namespace Zavrinto::Game {

void ToggleView::SetIsToggled(bool toggled)
{
    _isToggled = toggled;
    if (toggleOnObject)
        toggleOnObject->SetActive(toggled);
    if (toggleOffObject)
        toggleOffObject->SetActive(!toggled);
}

} // namespace Zavrinto::Game
