/*
 * Decides whether an object may be interacted with by walking up from it through the groups on it
 * and its ancestors, and tells listeners below a group when that answer may have changed.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasTree.h"

namespace Engine {

bool CanvasGroup::AllowsInteraction(const SceneObject& object)
{
    for (const SceneObject* current = &object; current; current = current->Parent()) {
        const auto* group = current->GetComponent<CanvasGroup>();
        if (!group || !group->IsEnabled())
            continue;
        // Going up, the first group that forbids or that ignores its parents settles it; other
        // groups leave the question to those above.
        if (!group->_interactable || group->_ignoreParentGroups)
            return group->_interactable;
    }
    return true;
}

void CanvasGroup::SetInteractable(bool interactable)
{
    if (std::exchange(_interactable, interactable) != interactable)
        NotifyListeners();
}

void CanvasGroup::SetIgnoreParentGroups(bool ignores)
{
    if (std::exchange(_ignoreParentGroups, ignores) != ignores)
        NotifyListeners();
}

void CanvasGroup::OnEnable()
{
    CanvasTree::Invalidate();
    // An interactable group that heeds its parents changes no answer, so there is nothing to tell.
    if (!_interactable || _ignoreParentGroups)
        NotifyListeners();
}

void CanvasGroup::OnDisable()
{
    CanvasTree::Invalidate();
    // AllowsInteraction looks at IsEnabled alone, so a group whose object merely goes inactive
    // changes no answer.
    if (!IsEnabled())
        NotifyListeners();
}

void CanvasGroup::NotifyListeners() const
{
    for (auto* listener : Object().GetComponentsInChildren<ICanvasGroupListener>()) {
        if (dynamic_cast<Component&>(*listener).IsActiveAndEnabled())
            listener->OnCanvasGroupChanged();
    }
}

} // namespace Engine
