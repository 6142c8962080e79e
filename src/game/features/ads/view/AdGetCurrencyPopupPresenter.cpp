/*
 * Shows what a free-currency ad pays and starts its video on a press. The flag
 * _hasSelectedToWatchAd links the steps: opening clears it, Watch sets it, and OnClosed publishes
 * the rejection if it is still unset.
 */
#include "game/features/ads/view/AdGetCurrencyPopupPresenter.h"

#include "engine/ui/Text.h"
#include "game/design/definitions/AdDefinition.h"
#include "game/features/actions/ActionLocator.h"
#include "game/features/ads/AdsMessages.h"
#include "game/features/ads/IAdsDataProvider.h"
#include "game/features/ads/PlayRewardedVideoAdAction.h"
#include "game/shell/DPL.h"
#include "game/ui/widgets/DefaultButton.h"
#include "modules/idle_number/IdleNumber.h"

namespace Zavrinto::Game {

using namespace Engine;

void AdGetCurrencyPopupPresenter::OnOpening()
{
    UiPresenterKestro::OnOpening();
    _hasSelectedToWatchAd = false;
}

void AdGetCurrencyPopupPresenter::OnSetInitialData()
{
    UiPresenterKestro::OnSetInitialData();
    // Removed before it is added, so setting the data again leaves one listener and a press starts
    // one video.
    adButton->OnClick.RemoveAll(this);
    adButton->OnClick.Add(this, &AdGetCurrencyPopupPresenter::Watch);
    const AdDefinition* ad = UiData().AdDefinition;
    // Without an ad the text is emptied, so no amount from earlier data stays on display.
    amountText->SetText(ad ? DPL::AdsDataProvider().GetAdsRewardAmount(*ad).ToString() : std::string());
}

void AdGetCurrencyPopupPresenter::Watch()
{
    // Set before Close, because OnClosed reads it to tell a press from a refusal.
    _hasSelectedToWatchAd = true;
    if (UiData().AdDefinition)
        _actionLocator->PlayRewardedVideoAdAction->Execute({.AdDefinition = UiData().AdDefinition});
    Close();
}

void AdGetCurrencyPopupPresenter::OnClosed()
{
    UiPresenterKestro::OnClosed();
    if (!_hasSelectedToWatchAd)
        messageHubService->Publish(AdsMessages::AdRejectedMessage{.AdDefinition = UiData().AdDefinition});
}

} // namespace Zavrinto::Game
