/*
 * Draws the shop's offer rows and returns the stored offer to a callback when the cost button is
 * pressed. The base class draws the reward card and picture and routes the button to a virtual
 * handler; the two row types add their own price and keep their own kind of offer. Init has to
 * precede SetData, since pictures are skipped while there is no icon factory.
 */
#include "game/ui/dialogs/shop/ShopOfferListItemView.h"

#include "engine/core/Format.h"
#include "engine/math/Numbers.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/features/chest/view/RewardCardView.h"
#include "game/integration/localization/Loca.h"
#include "game/integration/localization/LocaNumber.h"
#include "game/ui/icons/IconFactory.h"
#include "game/ui/widgets/DefaultButton.h"

#include <algorithm>
#include <cmath>

namespace Zavrinto::Game {

using namespace Engine;

// Takes the first negative amount alone: amounts 500, -120 and -30 give 120. A fraction is cut
// off, not rounded, and a value too large for int is held at its limit.
int GetOfferPrice(const ShopOffer& offer)
{
    for (const ResourceVO& entry : offer.RewardResourceVOs) {
        if (entry.Amount < 0)
            return SaturatingCast<int>(std::trunc(std::abs(static_cast<float>(entry.Amount))));
    }
    return 0;
}

void OfferListItemViewBase::Awake()
{
    CostButton->OnClick.Add(this, &OfferListItemViewBase::OnCostButtonClicked);
}

void OfferListItemViewBase::ShowOffer(const ShopOffer& offer)
{
    // The server lists the goods first.
    const ResourceVO& reward = offer.RewardResourceVOs.front();
    if (reward.ResourceDefinition)
        rewardCardView->SetData(*reward.ResourceDefinition, LocaNumber::GetFormattedNumber(reward.Amount));
    if (_iconFactory)
        offerImage->SetSprite(_iconFactory->GetShopOfferImage(offer));
}

void ShopOfferListItemView::SetData(ShopOffer offer, Callback<const ShopOffer&> onClicked)
{
    _shopOffer = std::move(offer);
    _onCostButtonClicked = std::move(onClicked);
    // Uses the stored copy, as the parameter has been moved from.
    ShowOffer(*_shopOffer);
    CostText->SetText(LocaNumber::GetFormattedNumber(GetOfferPrice(*_shopOffer)));
    if (!costIcon)
        return;
    const auto& entries = _shopOffer->RewardResourceVOs;
    // The same rule as in GetOfferPrice, the first negative amount, so the icon belongs to the
    // number beside it.
    const auto price = std::ranges::find_if(entries, [](const ResourceVO& entry) { return entry.Amount < 0; });
    const bool shown = price != entries.end() && price->ResourceDefinition && _iconFactory;
    if (shown)
        costIcon->SetSprite(_iconFactory->GetResourceIcon(*price->ResourceDefinition));
    // Set both ways, because a pooled row may have been left hidden by an offer without a price.
    costIcon->Object().SetActive(shown);
}

void ShopOfferListItemView::OnCostButtonClicked()
{
    // Before the first SetData there is neither an offer nor a callback, so a press does nothing.
    if (_shopOffer)
        _onCostButtonClicked(*_shopOffer);
}

void MockShopOfferListItemView::SetData(MockShopOffer offer, Callback<const MockShopOffer&> onClicked)
{
    _mockShopOffer = std::move(offer);
    _onCostButtonClicked = std::move(onClicked);
    ShowOffer(*_mockShopOffer);
    // The price is the pack's own Cost, not a negative entry in its resource list as for store
    // offers.
    CostText->SetText(Format("$ {0}", _mockShopOffer->Cost));
}

void MockShopOfferListItemView::OnCostButtonClicked()
{
    if (_mockShopOffer)
        _onCostButtonClicked(*_mockShopOffer);
}

} // namespace Zavrinto::Game
