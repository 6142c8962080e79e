/*
 * Shows one of two faces and remembers the choice; either may be unset, but Interactable is true
 * only while an existing active face is switched on.
 */
#include "game/ui/widgets/ActivatableButton.h"

#include "engine/scene/SceneObject.h"

namespace Zavrinto::Game {

bool ActivatableButton::Interactable() const
{
    return _showsActiveFace && activeObject && activeObject->IsActiveSelf();
}

void ActivatableButton::SetInteractable(bool interactable)
{
    _showsActiveFace = interactable;
    if (inactiveObject)
        inactiveObject->SetActive(!interactable);
    if (activeObject)
        activeObject->SetActive(interactable);
}

} // namespace Zavrinto::Game
