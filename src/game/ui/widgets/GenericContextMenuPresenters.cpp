/*
 * Takes the object's own active flag as the shown state, so Show on an active menu and Hide on an
 * inactive one do nothing. An animated Hide deactivates the object only in the animation's
 * callback.
 */
#include "game/ui/widgets/GenericContextMenuPresenters.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "game/ui/widgets/UiAnimationHandler.h"

namespace Zavrinto::Game {

using namespace Engine;

void GenericContextMenuAnimatedPresenter::Show()
{
    if (Object().IsActiveSelf())
        return;
    Object().SetActive(true);
    animationHandler->PlayAnimation(UiPresenterAnimationAction::In);
}

void GenericContextMenuAnimatedPresenter::Hide(bool playOutAnimation)
{
    if (!Object().IsActiveSelf())
        return;
    if (playOutAnimation)
        animationHandler->PlayAnimation(UiPresenterAnimationAction::Out, {this, [this] { Object().SetActive(false); }});
    else
        Object().SetActive(false);
}

void GenericContextMenuSingleActionPresenter::Init(Callback<> onButtonAction)
{
    // Without this, a second Init would leave both actions on the button.
    button->OnClick.Clear();
    button->OnClick.Add(std::move(onButtonAction));
    Hide(false);
}

} // namespace Zavrinto::Game
