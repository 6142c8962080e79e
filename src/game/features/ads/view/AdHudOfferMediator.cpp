/*
 * Keeps the ad buttons of the HUD in step with the game and handles their presses. Awake
 * subscribes to the hub and gives each view its first visibility. After that, messages that may
 * change an ad's readiness lead to UpdateAllViews, which asks the data provider anew for each
 * view, while a closed or rejected ad has its own views hidden directly. A press goes through
 * OnPressed to an offer dialog or straight to the video.
 */
#include "game/features/ads/view/AdHudOfferMediator.h"

#include "engine/scene/SceneObject.h"
#include "game/design/DesignIds.h"
#include "game/design/IGameDefinitionDataProvider.h"
#include "game/design/definitions/AdDefinition.h"
#include "game/features/actions/ActionLocator.h"
#include "game/features/ads/AdGetCurrencyPopupUiData.h"
#include "game/features/ads/AdsMessages.h"
#include "game/features/ads/IAdsDataProvider.h"
#include "game/features/ads/PlayRewardedVideoAdAction.h"
#include "game/features/ads/view/AdHudOfferView.h"
#include "game/features/quarter/QuarterMessages.h"
#include "game/features/quarter/QuarterStateMessages.h"
#include "game/shell/DPL.h"
#include "game/ui/registry/UiLayers.h"
#include "game/ui/registry/UiViews.h"
#include "game/ui/services/UiMessages.h"
#include "zavcore/ui/IUiService.h"

namespace Zavrinto::Game {

using namespace Engine;

namespace {

// Null when the design data has no ad under the view's id. IsReady and OnPressed both allow for
// that.
const AdDefinition* FindAd(const AdHudOfferView& view)
{
    return DPL::GameDefinitionDataProvider().Get<AdDefinition>(view.ADDefinitionId());
}

// An unknown ad counts as not ready, so its button stays hidden.
bool IsReady(const AdDefinition* ad)
{
    return ad && DPL::AdsDataProvider().IsAdReadyToPlay(*ad);
}

} // namespace

void AdHudOfferMediator::Awake()
{
    Core::IMessageHubService& hub = *messageHubService;
    hub.Subscribe<AdsMessages::AdIntervalTimerFinished>(this, &AdHudOfferMediator::UpdateAllViews);
    hub.Subscribe<AdsMessages::AdLoadingStatusChangedMessage>(this, &AdHudOfferMediator::UpdateAllViews);
    hub.Subscribe<QuarterMessages::QuarterUpdatedMessage>(this, &AdHudOfferMediator::UpdateAllViews);
    hub.Subscribe<QuarterStateMessages::EnterDefaultStateMessage>(this, &AdHudOfferMediator::UpdateAllViews);
    // What an offer pays depends on where the player is: a quarter is selected as it is entered, and let go as the
    // city is.
    hub.Subscribe<QuarterMessages::QuarterSelectedMessage>(this, &AdHudOfferMediator::UpdateAllViews);
    hub.Subscribe<QuarterMessages::QuarterDeselectedMessage>(this, &AdHudOfferMediator::UpdateAllViews);
    // Both ways for an ad to end, watched or refused, take its button away without asking for
    // readiness. A later update can bring it back.
    hub.Subscribe<AdsMessages::AdClosedMessage>(
        this, [this](const AdsMessages::AdClosedMessage& message) { HideViewsOf(message.AdDefinition); });
    hub.Subscribe<AdsMessages::AdRejectedMessage>(
        this, [this](const AdsMessages::AdRejectedMessage& message) { HideViewsOf(message.AdDefinition); });
    // Focus hides every offer, ready or not. EnterDefaultStateMessage leads to UpdateAllViews,
    // which shows the ready ones again.
    hub.Subscribe<QuarterStateMessages::EnterFocusStateMessage>(this, [this] { SetAllAdOfferVisibility(false); });
    // The offers float over the town, not over the screens that hide it.
    hub.Subscribe<UiMessages::FullScreenPopupOpened>(this, [this] { Object().SetActive(false); });
    // Switches the mediator's own object and leaves the visibility of the single views alone, so
    // updates that arrive in between are kept.
    hub.Subscribe<UiMessages::FullScreenPopupClosed>(this, [this] { Object().SetActive(true); });

    for (const Handle<AdHudOfferView>& view : offerViews) {
        const AdDefinition* ad = FindAd(*view);
        // The ad is looked up once and kept for later presses. The view is captured as a handle
        // and tested at the press, because it may be gone by then.
        view->Pressed.Add(this, [this, ad, view] {
            if (view)
                OnPressed(ad, *view);
        });
        view->SetVisibility(IsReady(ad));
    }
}

// Sets the views without regard to readiness; the next UpdateAllViews overrules it.
void AdHudOfferMediator::SetAllAdOfferVisibility(bool isVisible)
{
    for (const Handle<AdHudOfferView>& view : offerViews)
        view->SetVisibility(isVisible);
}

void AdHudOfferMediator::UpdateAllViews()
{
    for (const Handle<AdHudOfferView>& view : offerViews)
        view->SetVisibility(IsReady(FindAd(*view)));
}

// Compares ids, so if several views offer the same ad, all of them are hidden. A message without
// an ad hides nothing.
void AdHudOfferMediator::HideViewsOf(const AdDefinition* ad)
{
    if (!ad)
        return;
    for (const Handle<AdHudOfferView>& view : offerViews) {
        if (view->ADDefinitionId() == ad->DefinitionId)
            view->SetVisibility(false);
    }
}

// The currency ads leave the button in place while their dialog is open: refusing there publishes
// AdRejectedMessage, which hides it through HideViewsOf. A video started directly has no such
// step, so its button is hidden at once.
void AdHudOfferMediator::OnPressed(const AdDefinition* ad, AdHudOfferView& view)
{
    if (!ad)
        return;
    if (ad->DefinitionId == AdConstants::AdsSpecialCurrency) {
        _uiService->OpenUi(UiViews::AdFreeSpecialCurrencyPopup, UiLayers::PortraitPopups, AdGetCurrencyPopupUiData(ad));
    } else if (ad->DefinitionId == AdConstants::AdsSoftCurrency) {
        _uiService->OpenUi(UiViews::AdFreeSoftCurrencyPopup, UiLayers::PortraitPopups, AdGetCurrencyPopupUiData(ad));
    } else {
        _actionLocator->PlayRewardedVideoAdAction->Execute({.AdDefinition = ad});
        view.SetVisibility(false);
    }
}

} // namespace Zavrinto::Game
