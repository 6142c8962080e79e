/*
 * Runs one toast from slide-in to slide-out. SetData fills the view, plays the opening and starts
 * a timer; the end of the timer or an earlier SlideOut plays the closing, whose end calls back to
 * the owner.
 */
#include "game/features/toasts/view/ToastNotificationView.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/ui/widgets/UiAnimationHandler.h"

namespace Zavrinto::Game {

using namespace Engine;

void ToastNotificationView::SetData(ToastViewData data, Callback<> onTargetDisappeared)
{
    _toastData = std::move(data);
    _onTargetDisappeared = std::move(onTargetDisappeared);
    // The previous toast's tap may have hidden the button, and a pooled view keeps that state.
    quickJumpButton->Object().SetActive(true);
    icon->SetSprite(_toastData.Icon);
    headlineText->SetText(_toastData.Headline);
    descriptionText->SetText(_toastData.Description);
    uiAnimationHandler->PlayOpenAnimation({});
    _hiding = StartCoroutine(HideAfterShowTime());
}

void ToastNotificationView::SlideOut()
{
    // Otherwise the timer would run on and play the closing a second time.
    StopCoroutine(std::exchange(_hiding, {}));
    uiAnimationHandler->PlayCloseAnimation({this, &ToastNotificationView::OnSlidOut});
}

void ToastNotificationView::Awake()
{
    quickJumpButton->OnClick.Add(this, &ToastNotificationView::OnClick);
}

Routine ToastNotificationView::HideAfterShowTime()
{
    co_yield WaitForSeconds{showTime};
    _hiding = {};
    uiAnimationHandler->PlayCloseAnimation({this, &ToastNotificationView::OnSlidOut});
}

void ToastNotificationView::OnSlidOut()
{
    // Emptied before the call, as the callback may give this view its next toast, whose new
    // callback must not be wiped.
    std::exchange(_onTargetDisappeared, nullptr)();
}

void ToastNotificationView::OnClick()
{
    quickJumpButton->Object().SetActive(false);
    // A copy, as the action may end this toast and hand the view the next one.
    const auto action = _toastData.OnClick;
    action(*this);
}

} // namespace Zavrinto::Game
