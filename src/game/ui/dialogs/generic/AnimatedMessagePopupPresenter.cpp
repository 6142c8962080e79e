/*
 * Lays out the message while its label is hidden, then shows the label a frame later and plays its
 * text effect. The end of the effect calls OnClose, which closes the popup and then runs the
 * record's callback.
 */
#include "game/ui/dialogs/generic/AnimatedMessagePopupPresenter.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextEffect.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "zavcore/routines/ICoroutineService.h"

namespace Zavrinto::Game {

using namespace Engine;

void AnimatedMessagePopupPresenter::OnLoaded()
{
    animatedMessage->Object().SetActive(false);
}

void AnimatedMessagePopupPresenter::OnSetInitialData()
{
    animatedMessage->SetText(UiData().AnimatedMessage);
    // Lays the label out for the new text at once, before the effect starts on it.
    LayoutRebuilder::ForceRebuildLayoutImmediate(animatedMessage->GetRectTransform());
    blockingBackground->SetActive(UiData().IsBlockingBackground);
    _coroutineService->StartCoroutine(OnOpen());
}

Routine AnimatedMessagePopupPresenter::OnOpen()
{
    co_yield NextFrame{};
    SceneObject& label = animatedMessage->Object();
    label.SetActive(true);
    // OnClose hangs on this animation alone, so a label without the effect is an error.
    Require(label.GetComponent<TextEffect>(), "The message's text effect")
        .PlayAnimation({this, &AnimatedMessagePopupPresenter::OnClose});
}

void AnimatedMessagePopupPresenter::OnClose()
{
    // Closing, and the callback itself, may open this view with another record.
    const Callback<> callback = UiData().CallbackAction;
    // Hidden again so that the next message does not show before its own animation starts.
    animatedMessage->Object().SetActive(false);
    Close();
    callback();
}

} // namespace Zavrinto::Game
