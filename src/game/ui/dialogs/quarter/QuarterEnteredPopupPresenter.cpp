/*
 * Shows a quarter's idle earnings and pays them plain or multiplied by an ad's value. The possible
 * endings, which are the close button, a watched ad, a closed ad and the closing of the popup,
 * meet in ApplyProduction, where the first call pays and later ones do nothing. Ad messages are
 * subscribed to at opening and dropped when the popup settles without an ad. A started ad keeps
 * them alive into the closing, and OnClosed pays whatever is still unpaid.
 */
#include "game/ui/dialogs/quarter/QuarterEnteredPopupPresenter.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/design/DesignIds.h"
#include "game/design/IGameDefinitionDataProvider.h"
#include "game/design/definitions/AdDefinition.h"
#include "game/features/actions/ActionLocator.h"
#include "game/features/ads/IAdsDataProvider.h"
#include "game/features/ads/PlayRewardedVideoAdAction.h"
#include "game/features/production/IQuarterProductionService.h"
#include "game/features/quarter/QuarterVO.h"
#include "game/integration/localization/Loca.h"
#include "game/integration/localization/LocaTime.h"
#include "game/shell/DPL.h"
#include "game/ui/widgets/DefaultButton.h"

namespace Zavrinto::Game {

using namespace Engine;

namespace {

constexpr double NoBoost = 1;

const AdDefinition& WelcomeBackAd()
{
    return Require(DPL::GameDefinitionDataProvider().Get<AdDefinition>(AdConstants::AdsWelcomeBack),
                   "The welcome-back ad");
}

// Ad messages also arrive for other ads, and may carry no definition, so both handlers filter with
// this first.
bool IsWelcomeBackAd(const AdDefinition* ad)
{
    return ad && ad->DefinitionId == AdConstants::AdsWelcomeBack;
}

} // namespace

void QuarterEnteredPopupPresenter::OnLoaded()
{
    advertisementButton->OnClick.Add(this, &QuarterEnteredPopupPresenter::OnAdvertisementButtonClicked);
}

void QuarterEnteredPopupPresenter::OnOpening()
{
    UiPresenterKestro::OnOpening();
    // Subscribed anew at each opening, because SettleWithoutAd removes them all.
    Subscribe(this, &QuarterEnteredPopupPresenter::OnAdWatched);
    Subscribe(this, &QuarterEnteredPopupPresenter::OnAdClosed);
    Subscribe<AdsMessages::AdLoadingStatusChangedMessage>(this, &QuarterEnteredPopupPresenter::UpdateAdButton);
    _hasGivenOutReward = false;
    UpdateAdButton();
}

void QuarterEnteredPopupPresenter::OnSetInitialData()
{
    productionAmountText->SetText(Require(UiData().QuarterVO, "The quarter").LastIdleProductionAmount.ToString());
    timeSinceLastCollectionText->SetText(LocaTime::GetFormattedTime(UiData().TimeSinceLastCollection));
    advertisementButtonText->SetText(
        Loca::GetText(LocaKeys::Base::QuarterEnteredPopup::ButtonAdvertisementBoost, WelcomeBackAd().Value));
}

void QuarterEnteredPopupPresenter::OnCloseButtonPressed()
{
    // Pays before the base class begins to close; the plain payments tried in OnClosing and
    // OnClosed then have no effect.
    ApplyProduction(NoBoost);
    UiPresenterKestro::OnCloseButtonPressed();
}

void QuarterEnteredPopupPresenter::OnClosing()
{
    UiPresenterKestro::OnClosing();
    // With an ad under way the subscriptions stay, so a watched message that arrives during the
    // closing can still pay the boosted amount.
    if (!_hasStartedAd)
        SettleWithoutAd();
}

void QuarterEnteredPopupPresenter::OnClosed()
{
    UiPresenterKestro::OnClosed();
    _hasStartedAd = false;
    // An ad that is still running can no longer be heard of.
    ApplyProduction(NoBoost);
}

void QuarterEnteredPopupPresenter::UpdateAdButton()
{
    const bool isReady = DPL::AdsDataProvider().IsAdReadyToPlay(WelcomeBackAd());
    advertisementButton->SetInteractable(isReady, true);
    adButtonLoadingSpinner->Object().SetActive(!isReady);
}

void QuarterEnteredPopupPresenter::OnAdvertisementButtonClicked()
{
    // The exchange lets the first click through and blocks the rest until OnClosed resets the
    // flag, so one opening requests one ad at most.
    if (std::exchange(_hasStartedAd, true))
        return;
    _actionLocator->PlayRewardedVideoAdAction->Execute({&WelcomeBackAd()});
}

// With an ad value of 2 this pays with factor 2. The closed message that follows then tries factor
// 1, which ApplyProduction turns away.
void QuarterEnteredPopupPresenter::OnAdWatched(const AdsMessages::AdWatchedMessage& message)
{
    if (IsWelcomeBackAd(message.AdDefinition))
        ApplyProduction(message.AdDefinition->Value);
}

void QuarterEnteredPopupPresenter::OnAdClosed(const AdsMessages::AdClosedMessage& message)
{
    if (!IsWelcomeBackAd(message.AdDefinition))
        return;

    SettleWithoutAd();
    Close();
}

void QuarterEnteredPopupPresenter::SettleWithoutAd()
{
    messageHubService->UnsubscribeAll(this);
    ApplyProduction(NoBoost);
}

void QuarterEnteredPopupPresenter::ApplyProduction(double boostFactor)
{
    // The order matters: the flag is set last, so a call without data, or for a record already
    // paid, does not use up this opening's payment. The record check covers a reopening with the
    // same data, for which OnOpening has reset the flag.
    if (!HasUiData() || _paidRecord.lock() == SharedUiData() || std::exchange(_hasGivenOutReward, true))
        return;
    _paidRecord = SharedUiData();

    const QuarterPtr& quarter = UiData().QuarterVO;
    Require(quarter, "The quarter");
    _quarterProductionService->CollectWelcomeBack(quarter, true, boostFactor);
}

} // namespace Zavrinto::Game
