/*
 * Applies the visibility messages of tutorials to UI elements, listening only while the component
 * is enabled. A message either names one element or, without one, brings back all that the data
 * provider lists as invisible.
 */
#include "game/features/input_restriction/view/TutorialPresenter.h"

#include "engine/core/Exceptions.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "game/features/tutorial/ITutorialDataProvider.h"
#include "zavcore/message_hub/IMessageHubService.h"

namespace Zavrinto::Game {

using namespace Engine;

namespace {

void SetVisible(SceneObject& element, bool visible)
{
    CanvasGroup& group = Require(element.GetComponent<CanvasGroup>(), "The canvas group of a tutorial's element");
    group.SetAlpha(visible ? 1 : 0);
    // Transparency alone would leave a hidden element catching touches, so raycasts are switched
    // along with it.
    group.SetBlocksRaycasts(visible);
}

} // namespace

void TutorialPresenter::OnEnable()
{
    _messageHubService->Subscribe(this, &TutorialPresenter::OnSetUiElementVisibility);
}

void TutorialPresenter::OnDisable()
{
    _messageHubService->UnsubscribeAll(this);
}

void TutorialPresenter::OnSetUiElementVisibility(const TutorialMessages::SetUiElementVisibility& message)
{
    if (message.UiElement) {
        SetVisible(*message.UiElement, message.Visible);
        return;
    }
    // Message.Visible plays no part here. Listed elements that no longer exist are skipped.
    for (const auto& element : _tutorialDataProvider->GetInvisibleUiElements()) {
        if (element)
            SetVisible(*element, true);
    }
}

} // namespace Zavrinto::Game
