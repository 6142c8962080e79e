/*
 * Moves a bubble with its targets on each update and runs it through showing and hiding; the hide
 * callback fires from Close, after the out animation when Hide was used.
 */
#include "game/features/quarter/view/QuarterBubbleView.h"

#include "game/ui/widgets/UiAnimationHandler.h"

namespace Zavrinto::Game {

using namespace Engine;

void QuarterBubbleView::SetData(SceneObject* targetForPosition, SceneObject* targetForRotation,
                                Callback<QuarterBubbleView&> onHideAction)
{
    _currentTargetForPosition = targetForPosition;
    _currentTargetForRotation = targetForRotation;
    _onHideAction = std::move(onHideAction);
}

void QuarterBubbleView::Show()
{
    // Starts from nothing, so the content isn't seen at full size before the animation begins.
    contentTransform->SetLocalScale(Vector3(0));
    Object().SetActive(true);
    animationHandler->PlayAnimation(UiPresenterAnimationAction::In);
}

void QuarterBubbleView::Hide()
{
    animationHandler->PlayAnimation(UiPresenterAnimationAction::Out, {this, &QuarterBubbleView::Close});
}

void QuarterBubbleView::Close()
{
    Object().SetActive(false);
    // Emptied before the call, so a callback that runs SetData keeps the new one.
    std::exchange(_onHideAction, nullptr)(*this);
}

void QuarterBubbleView::Update()
{
    if (_currentTargetForPosition)
        Object().SetPosition(_currentTargetForPosition->Position());
    if (_currentTargetForRotation)
        Object().SetRotation(_currentTargetForRotation->Rotation());
}

} // namespace Zavrinto::Game
