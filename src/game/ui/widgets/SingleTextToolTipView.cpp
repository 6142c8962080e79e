/*
 * Copies the target's world x each frame while a target is set; Show sets it, and Hide clears it
 * so that following ends.
 */
#include "game/ui/widgets/SingleTextToolTipView.h"

#include "engine/scene/SceneObject.h"

namespace Zavrinto::Game {

using namespace Engine;

void SingleTextToolTipView::Show(SceneObject& target)
{
    _currentTargetForPosition = &target;
    // Moved before it is activated, so it does not appear at its old place first.
    FollowTarget();
    Object().SetActive(true);
}

void SingleTextToolTipView::Hide()
{
    Object().SetActive(false);
    _currentTargetForPosition = nullptr;
}

void SingleTextToolTipView::FollowTarget()
{
    if (!_currentTargetForPosition)
        return;
    Object().SetPosition({_currentTargetForPosition->Position().x, Object().Position().y, 0});
    // Back onto the canvas's plane.
    Object().SetLocalPosition({Vector2(Object().LocalPosition()), 0});
}

} // namespace Zavrinto::Game
