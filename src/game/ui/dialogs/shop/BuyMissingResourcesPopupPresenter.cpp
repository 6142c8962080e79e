/*
 * Lists missing resources, prices them through the purchase service and reports the outcome
 * through the caller's callbacks. Missing amounts are positive while prices are negative. Two
 * prices are in play: _neededResourcesCost, as the service returns it, and the wider one from
 * PriceToCheck, which adds missing shop currencies for the button and the check. On success the
 * caller receives just the premium entry of the first. The list rows come from a pool and go back
 * to it on closing.
 */
#include "game/ui/dialogs/shop/BuyMissingResourcesPopupPresenter.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/design/DesignIds.h"
#include "game/design/definitions/ResourceDefinition.h"
#include "game/design/definitions/ResourceTraits.h"
#include "game/features/purchase/IPurchaseService.h"
#include "game/integration/localization/Loca.h"
#include "game/integration/logger/LoggerGame.h"
#include "game/ui/widgets/CostButton.h"
#include "game/ui/widgets/ResourceItemView.h"
#include "zavcore/ui/UiPool.h"

#include <algorithm>

namespace Zavrinto::Game {

using namespace Engine;

namespace {

constexpr char NotForSaleKey[] = "Base.BuyMissingResourcesPopup.NotForSale";

bool IsShopCurrency(const ResourceVO& resource)
{
    return resource.DefinitionId == ResourceConstants::Premium || resource.DefinitionId == ResourceConstants::Special;
}

bool HasInstantBuyPrice(const ResourceVO& resource)
{
    return resource.ResourceDefinition && resource.ResourceDefinition->GetTrait<InstantBuyTrait>();
}

} // namespace

bool BuyMissingResourcesPopupPresenter::CanBeBought(const std::vector<ResourceVO>& missing)
{
    // An empty list passes, and so does an entry of zero or less, as nothing is lacking there.
    return std::ranges::all_of(missing, [](const ResourceVO& entry) {
        return entry.Amount <= 0 || IsShopCurrency(entry) || HasInstantBuyPrice(entry);
    });
}

void BuyMissingResourcesPopupPresenter::OnLoaded()
{
    BuyMissingResourcesButton->OnClick.Add(this, &BuyMissingResourcesPopupPresenter::OnBuyMissingResourcesButtonClick);
}

void BuyMissingResourcesPopupPresenter::OnSetInitialData()
{
    UiPresenterKestro::OnSetInitialData();
    // Rows from an earlier fill go back first; otherwise a second call would append the new ones
    // below them.
    _uiPool->ReturnAllPooledChildren(BuyMissingResourcesList);
    for (const ResourceVO& entry : UiData().MissingResources) {
        _uiPool->Get<ResourceItemView>(TemplateBuyMissingResourcesListItem, *BuyMissingResourcesList)
            .SetData(entry, true);
    }

    _neededResourcesCost = _purchaseService->GetNeededResourcesCost(UiData().MissingResources);
    const bool buyable = CanBeBought(UiData().MissingResources);
    BuyMissingResourcesButton->SetInteractable(buyable, true);
    if (buyable) {
        BuyMissingResourcesButton->SetCost(PriceToCheck());
    } else {
        LoggerTagExtension::Warning(LoggerGame::Game_Ui, "Some of the missing resources cannot be bought instantly.");
        // The cost text is optional on the button, so the not-for-sale wording is skipped where it
        // is absent.
        if (BuyMissingResourcesButton->costText)
            BuyMissingResourcesButton->costText->SetText(Loca::GetText(NotForSaleKey));
    }
}

std::vector<ResourceVO> BuyMissingResourcesPopupPresenter::PriceToCheck() const
{
    // A missing gem or coin has no instant price of its own, but the player still lacks it: checking it too sends
    // them to the shop instead of reporting a purchase that covers nothing.
    std::vector<ResourceVO> price = _neededResourcesCost;
    for (const ResourceVO& entry : UiData().MissingResources) {
        // Entries with an instant-buy price are left to the purchase service's cost; adding them
        // here as well could charge them twice.
        if (!IsShopCurrency(entry) || HasInstantBuyPrice(entry) || entry.Amount <= 0)
            continue;
        // Merges by id to keep one entry per currency: a cost of -50 premium and 30 missing
        // premium give -80, while a currency not yet in the price starts a new entry at -30.
        const auto same = std::ranges::find(price, entry.DefinitionId, &ResourceVO::DefinitionId);
        if (same == price.end())
            price.push_back({.DefinitionId = entry.DefinitionId,
                             .ResourceDefinition = entry.ResourceDefinition,
                             .Amount = -entry.Amount});
        else
            same->Amount -= entry.Amount;
    }
    return price;
}

void BuyMissingResourcesPopupPresenter::OnBuyMissingResourcesButtonClick()
{
    if (!CanBeBought(UiData().MissingResources))
        return;
    // Priced again at the click, so the check and the later callback use the current cost rather
    // than the one from opening.
    _neededResourcesCost = _purchaseService->GetNeededResourcesCost(UiData().MissingResources);
    _purchaseService->CheckNeededResources(PriceToCheck(), {this, &BuyMissingResourcesPopupPresenter::OnSuccess}, {});
}

void BuyMissingResourcesPopupPresenter::OnSuccess()
{
    const auto premium = std::ranges::find(_neededResourcesCost, std::string_view(ResourceConstants::Premium),
                                           &ResourceVO::DefinitionId);
    // Searches the service's cost, not the checked price: in the case of -50 and -80 the caller
    // gets -50. Without a premium entry it gets a default ResourceVO.
    const ResourceVO price = premium == _neededResourcesCost.end() ? ResourceVO{} : *premium;
    // Copied before Close, so the call below does not rely on the popup's data. Closing first also
    // means that the callback can open another popup without this one still in the way.
    const Callback<const ResourceVO&> onSuccess = UiData().OnSuccessAction;
    Close();
    if (onSuccess)
        onSuccess(price);
}

void BuyMissingResourcesPopupPresenter::OnCloseButtonPressed()
{
    // Cancelling is reported from the close button alone; the Close after a success does not come
    // through here, so a caller does not hear both from one click.
    const Callback<> onCancel = UiData().OnCancelAction;
    if (onCancel)
        onCancel();
    UiPresenterKestro::OnCloseButtonPressed();
}

void BuyMissingResourcesPopupPresenter::OnClosed()
{
    UiPresenterKestro::OnClosed();
    _uiPool->ReturnAllPooledChildren(BuyMissingResourcesList);
}

} // namespace Zavrinto::Game
