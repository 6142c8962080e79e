/*
 * Shows or hides the survey button and opens the popup that fits. Awake wires the click once,
 * while OnEnable reads the feature flag, subscribes and refreshes. Both survey messages lead to
 * the same refresh, which asks the service anew.
 */
#include "game/features/survey/view/SurveyOfferMediator.h"

#include "engine/scene/SceneObject.h"
#include "game/features/survey/ISurveyService.h"
#include "game/ui/registry/UiLayers.h"
#include "game/ui/registry/UiViews.h"
#include "game/ui/widgets/DefaultButton.h"
#include "zavcore/feature_flags/FeatureFlagsModel.h"
#include "zavcore/message_hub/IMessageHubService.h"
#include "zavcore/ui/IUiService.h"

namespace Zavrinto::Game {

void SurveyOfferMediator::Awake()
{
    button->OnPointerClickAction.Add(this, &SurveyOfferMediator::OnClick);
}

void SurveyOfferMediator::OnEnable()
{
    // Read once per enabling, so a later change of the flag counts only from the next OnEnable.
    _endGameSurveyEnabled = _featureFlags->IsFeatureFlagActive(Core::FeatureFlags::EndGameSurveyEnabled);
    messageHubService->Subscribe<SurveyMessages::SurveyActivated>(this, &SurveyOfferMediator::RefreshVisibility);
    messageHubService->Subscribe<SurveyMessages::SurveyTaken>(this, &SurveyOfferMediator::RefreshVisibility);
    RefreshVisibility();
}

void SurveyOfferMediator::RefreshVisibility()
{
    button->Object().SetActive(_endGameSurveyEnabled || _surveyService->IsSurveyActive(false));
}

void SurveyOfferMediator::OnClick()
{
    // Asked again at the click, because a tutorial may have started since the last refresh, and no
    // message here reports that.
    if (_endGameSurveyEnabled)
        _uiService->OpenUi(UiViews::EndGameSurveyPopup, UiLayers::Popups);
    else if (_surveyService->IsSurveyActive(false))
        _uiService->OpenUi(UiViews::SurveyPopup, UiLayers::Popups);
}

} // namespace Zavrinto::Game
