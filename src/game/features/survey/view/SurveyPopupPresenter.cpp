/*
 * Runs the survey invitation: it shows the reward, opens the form in the browser and reports to
 * the survey service what the player did. Loading wires the button, opening the form marks the
 * survey as taken, and closing marks it as seen. The end-game variant shares all this and only
 * sets, on each opening, whether the button can be used.
 */
#include "game/features/survey/view/SurveyPopupPresenter.h"

#include "engine/core/Format.h"
#include "engine/device/UrlOpener.h"
#include "engine/ui/Text.h"
#include "game/features/resources/ResourceChangesVO.h"
#include "game/features/survey/ISurveyService.h"
#include "game/features/survey/SurveyService.h"
#include "game/network/NetworkModel.h"
#include "game/shell/config/DotEnvConfig.h"
#include "game/ui/widgets/DefaultButton.h"
#include "zavcore/portal/IPortalService.h"

namespace Zavrinto::Game {

using namespace Engine;

void SurveyPopupPresenter::OnLoaded()
{
    UiPresenterKestro::OnLoaded();
    OpenSurveyButton->OnClick.Add(this, &SurveyPopupPresenter::OnOpenSurveyClicked);
    if (!SurveyRewardText)
        return;
    // The reward is expected to have an entry; without one the text stays empty.
    const ResourceChangesVO& reward = SurveyReward();
    SurveyRewardText->SetText(reward.Resources.empty() ? std::string()
                                                       : std::to_string(reward.Resources.front().Amount));
}

void SurveyPopupPresenter::OnOpenSurveyClicked()
{
    const auto session = _portalService->CurrentSessionInfo();
    // Without a session the form still opens, with account 0 and an empty market.
    const int accountId = session ? session->AccountId : 0;
    const std::string marketId = session ? session->MarketId : std::string();
    const std::string form =
        DotEnvConfig::PageUrl(_dotEnvConfig->SurveyFormUrl, _networkModel->SelectedServer().MasterUrl);
    // Account 42 in market "de" adds "?player_id=42&market_id=de&game_id=KSR" to the form's
    // address.
    UrlOpener::Instance().Open(form + Format(SurveyQuery, accountId, marketId));
    surveyService->MarkSurveyAsTaken();
    Close();
}

void SurveyPopupPresenter::OnClosed()
{
    UiPresenterKestro::OnClosed();
    surveyService->MarkSurveyAsSeen();
}

void EndGameSurveyPopupPresenter::OnOpening()
{
    SurveyPopupPresenter::OnOpening();
    // The waiting time since the install does not count here.
    OpenSurveyButton->SetInteractable(surveyService->IsSurveyActive(/*ignoreSurveyTimePassed=*/true),
                                      /*shouldUpdateSaturate=*/true);
}

} // namespace Zavrinto::Game
