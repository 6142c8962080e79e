/*
 * Shows floating texts with a fixed pool of views that are created once and reused. A message
 * takes a view from the pool, Show places it and PlayEffect moves and fades it; when the move
 * ends, Enqueue hides the view and puts it back. Messages are handled between OnOpened and
 * OnClosed, and are dropped, not delayed, when the pool is empty.
 */
#include "game/ui/blimps/BlimpNotificationPresenter.h"

#include "engine/animation/Tweens.h"
#include "engine/animation/UiAnimated.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/blimps/BlimpNotificationView.h"
#include "game/ui/services/WorldCameraModel.h"
#include "modules/camera/CameraExtensions.h"
#include "zavcore/message_hub/IMessageHubService.h"

namespace Zavrinto::Game {

using namespace Engine;

void BlimpNotificationPresenter::OnLoaded()
{
    _rootCanvasRectTransform = &RectTransform::Of(Object().GetComponentInParent<Canvas>()->RootCanvas().Object());
    for (int count = 0; count < maxQueuedBlimpNotifications; ++count) {
        const SceneObject& instance = templateBlimpNotificationView.Instantiate(blimpNotificationContent);
        Enqueue(Require(instance.GetComponent<BlimpNotificationView>(), "The blimp's view"));
    }
}

void BlimpNotificationPresenter::OnOpened()
{
    _messageHubService->Subscribe(this, &BlimpNotificationPresenter::OnBlimpNotificationMessage);
}

void BlimpNotificationPresenter::OnClosed()
{
    _messageHubService->UnsubscribeAll(this);
}

void BlimpNotificationPresenter::OnBlimpNotificationMessage(const BlimpNotificationMessage& message)
{
    if (_blimpNotificationViewsPool.empty())
        return;

    const std::string& text = message.BlimpNotificationText;
    const Vector2 point = CanvasPointOf(message.BlimpNotificationPosition);
    if (IsRepeat(text, point))
        return;
    // Set just for texts that are really shown, so a row of repeats is measured against the shown
    // one and not against each other.
    _previous = Shown{text, point};

    BlimpNotificationView& view = *_blimpNotificationViewsPool.front();
    _blimpNotificationViewsPool.pop();
    view.Show(text, point, *_rootCanvasRectTransform, message.BlimpNotificationPosition.has_value());
    // PlayEffect starts from the position that Show has set, so it must come second.
    PlayEffect(view);
}

Vector2 BlimpNotificationPresenter::CanvasPointOf(const std::optional<BlimpNotificationPosition>& position) const
{
    const Camera* camera = _worldCameraModel->WorldCamera();
    if (!position || !camera)
        return {0, 0};
    if (position->Source == BlimpNotificationSource::UI)
        return Modules::CameraExtensions::FromScreenToCanvasPoint(*camera, Vector2(position->Point),
                                                                  *_rootCanvasRectTransform);
    return Modules::CameraExtensions::FromWorldToCanvasPoint(*camera, position->Point, *_rootCanvasRectTransform);
}

bool BlimpNotificationPresenter::IsRepeat(const std::string& text, Vector2 canvasPoint) const
{
    // With an offset of 50, the same text at (0, 0) and then at (30, 40) is exactly 50 apart and
    // is shown; at (30, 30), about 42 apart, it is a repeat.
    return _previous && _previous->Text == text &&
           glm::distance(_previous->CanvasPoint, canvasPoint) < blimpNotificationSpawnOffset;
}

void BlimpNotificationPresenter::PlayEffect(BlimpNotificationView& view)
{
    RectTransform& rect = *view.notificationTransform;
    const float top = rect.AnchoredPosition().y + blimpNotificationMovementEndValue;
    // The end of the move returns the view, not the end of the fade. A text at y 100 with an end
    // value of 80 rises to 180.
    Tweens::To(Animated::AnchoredY(rect), top, blimpNotificationEffectDuration)
        .OnComplete({this, [this, shown = Handle(&view)] { Enqueue(*shown); }});
    Tweens::Fade(*view.notificationText, 0, blimpNotificationAlphaDuration).SetDelay(blimpNotificationAlphaDelay);
}

void BlimpNotificationPresenter::Enqueue(BlimpNotificationView& view)
{
    view.Hide();
    _blimpNotificationViewsPool.emplace(&view);
    // Once a view is back, the same text may show again at the same place, even if the last one
    // shown is still rising.
    _previous.reset();
}

} // namespace Zavrinto::Game
