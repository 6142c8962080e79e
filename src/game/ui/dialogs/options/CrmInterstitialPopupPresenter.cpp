/*
 * Reports each campaign it displays as shown, and then as either accepted or declined. The flag
 * _declineOnClose carries that decision: displaying sets it, accepting clears it, and OnClosed
 * declines if it is still set.
 */
#include "game/ui/dialogs/options/CrmInterstitialPopupPresenter.h"

#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/integration/crm/CrmServiceHandler.h"
#include "zavcore/crm/ICrmService.h"

namespace Zavrinto::Game {

using namespace Engine;

void CrmInterstitialPopupPresenter::OnSetInitialData()
{
    // Only the developer console opens it without a campaign, when the server offers none; nothing is reported then.
    if (!HasUiData() || !UiData().Campaign) {
        Close();
        return;
    }
    // Set before the accept-on-view check below, since accepting has to be able to clear it.
    _declineOnClose = true;
    const auto& campaign = UiData().Campaign;
    _texture = campaign->Interstitial().Image;
    if (_texture) {
        _texture->SetName("CrmInterstitialPopupPresenter.texture");
        // The rectangle covers the whole texture: a picture of 512 by 256 gives 0, 0, 512, 256.
        InterstitialImage->SetSprite(Sprite::FromTexture(
            "CrmInterstitialPopupPresenter.sprite", _texture,
            Rect{0, 0, static_cast<float>(_texture->Width()), static_cast<float>(_texture->Height())}));
    }
    // Reported even without a picture, and ahead of an acceptance on view.
    _crmService->Shown(campaign, UiData().DisplayPoint);
    if (campaign->IsAcceptOnView())
        AcceptCampaign();
}

void CrmInterstitialPopupPresenter::OnPointerClick(PointerEventData&)
{
    // Taps in other states are ignored, so one made while the popup is closing does not accept
    // again.
    if (CurrentState() != State::Opening && CurrentState() != State::Opened)
        return;
    // A campaign accepted on view has been accepted already.
    if (HasUiData() && !UiData().Campaign->IsAcceptOnView())
        AcceptCampaign();
}

void CrmInterstitialPopupPresenter::AcceptCampaign()
{
    // Has to be cleared before Close, because OnClosed would otherwise decline the accepted
    // campaign.
    _declineOnClose = false;
    _crmService->Accepted(UiData().Campaign, UiData().DisplayPoint, /*getBackendUpdate=*/true);
    _crmServiceHandler->ExecuteCallToAction(UiData().Campaign->CallToAction());
    Close();
}

void CrmInterstitialPopupPresenter::DeclineCampaign()
{
    _crmService->Declined(UiData().Campaign, UiData().DisplayPoint, /*getBackendUpdate=*/true);
}

void CrmInterstitialPopupPresenter::OnClosed()
{
    TypedUiPresenter::OnClosed();
    if (_declineOnClose) {
        _declineOnClose = false;
        DeclineCampaign();
    }
    if (_texture) {
        // The image lets go of the sprite before the popup gives up its texture.
        InterstitialImage->SetSprite(nullptr);
        _texture.reset();
    }
}

} // namespace Zavrinto::Game
