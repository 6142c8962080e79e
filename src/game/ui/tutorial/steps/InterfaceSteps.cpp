/*
 * Carries out the tutorial steps that change the interface: the whitelist, the panel, the
 * vignette, the bottom bar and single elements. The whitelist steps work in Execute, the others as
 * coroutines. Of these, the panel and vignette steps wait for their view to open, while the rest
 * publish or close and then end. Elements are found by id through Lookup(), and each step deals
 * with a missing one in its own way.
 */
#include "game/ui/tutorial/steps/InterfaceSteps.h"

#include "engine/ui/RectTransform.h"
#include "game/features/input_restriction/IInputRestrictionService.h"
#include "game/features/tutorial/TutorialMessages.h"
#include "game/integration/logger/LoggerGame.h"
#include "game/ui/overlays/VignetteEffectUiData.h"
#include "game/ui/registry/UiLayers.h"
#include "game/ui/registry/UiViews.h"
#include "zavcore/logger/CoreLogger.h"
#include "zavcore/ui/IUiService.h"

namespace Zavrinto::Game {

using namespace Engine;

void AddRemoveElementsToWhitelistStep::Execute()
{
    for (const TutorialLookupProperty& id : elementIds) {
        std::string path;
        // A null element is not skipped, unlike in SetUiElementsVisibilityStep. The call still
        // goes out with the path, by which the element can be known before it exists.
        SceneObject* element = Lookup().GetSceneObject(id, path);
        if (action == ActionType::Add)
            _inputRestrictionService->AddElementToWhitelist(element, path);
        else
            _inputRestrictionService->RemoveElementFromWhitelist(element, path);
    }
}

void ClearWhitelistsStep::Execute()
{
    _inputRestrictionService->ClearElementWhitelist();
}

Routine ShowTutorialPanelStep::Run()
{
    // Lets the views that the last step opened find their layout.
    co_yield WaitForEndOfFrame{};
    co_yield WaitForEndOfFrame{};
    co_yield _uiService->OpenUiAsync(UiViews::TutorialPanel, UiLayers::Tutorial, data);
    // Has to match TutorialPanelPresenter, which listens for the tap only if WaitForClick is set.
    // Waiting here without it would hold the tutorial up, as no tap would lead to the message.
    if (data.WaitForClick)
        co_yield WaitForMessage<TutorialMessages::WaitForClickMessage>();
}

Routine ShowVignetteStep::Run()
{
    const SceneObject* target = Lookup().GetSceneObject(highlightedObjectId);
    // A missing target is logged and ends the step, so the tutorial goes on without a vignette.
    // The return also keeps the null pointer from the GetComponent call below.
    if (!target) {
        Core::CoreLogger::Error(
            LoggerGame::Game_Tutorial,
            fmt::format("Could not find object '{}' to highlight with vignette!", highlightedObjectId.Name), this);
        co_return;
    }
    const VignetteEffectUiData vignette{.RectTransform = target->GetComponent<RectTransform>(),
                                        .MaskSizeMultiplier = maskSizeMultiplier,
                                        .MaskTexture = customTexture,
                                        .DelayBeforeShow = delayBeforeShow};
    co_yield _uiService->OpenUiAsync(UiViews::VignetteEffect, UiLayers::Vignette, vignette);
}

Routine CloseUiPanelStep::Run()
{
    if (closeTutorialPanel)
        _uiService->CloseUi(UiViews::TutorialPanel, UiLayers::Tutorial);
    if (closeVignetteEffect)
        _uiService->CloseUi(UiViews::VignetteEffect, UiLayers::Vignette);
    co_return;
}

Routine SetBottomInterfaceStep::Run()
{
    messageHubService->Publish(TutorialMessages::EnableBottomInterfaceMessage{.Enable = enable});
    co_return;
}

Routine SetUiElementsVisibilityStep::Run()
{
    for (const ElementVisibility& entry : visibilityList) {
        if (SceneObject* element = Lookup().GetSceneObject(entry.Name))
            messageHubService->Publish(
                TutorialMessages::SetUiElementVisibility{.UiElement = element, .Visible = entry.Visible});
    }
    co_return;
}

} // namespace Zavrinto::Game
