/*
 * Lists the offers of one shop page and buys the one that is tapped. The presenter takes the page
 * from its UI data and gives each offer to a pooled row, which keeps it for the tap. Closing tells
 * the shop service and returns the rows to the pool.
 */
#include "game/ui/dialogs/shop/ShopPopupPresenter.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/features/shop/IShopDataProvider.h"
#include "game/features/shop/IShopServiceHandler.h"
#include "game/shell/DPL.h"
#include "game/ui/blimps/BlimpNotificationMessage.h"
#include "zavcore/ui/UiPool.h"

namespace Zavrinto::Game {

using namespace Engine;

void ShopListItemView::Awake()
{
    button->OnClick.Add(this, &ShopListItemView::OnClicked);
}

void ShopListItemView::SetData(ShopOffer offer)
{
    _shopOffer = std::move(offer);
    // The title and price come from the payment product. Without one the row falls back to the
    // product id and a placeholder price.
    if (_shopOffer->PaymentProduct) {
        PackageNameText->SetText(_shopOffer->PaymentProduct->LocalizedTitle);
        PriceText->SetText(_shopOffer->PaymentProduct->LocalizedPrice);
    } else {
        PackageNameText->SetText(_shopOffer->ProductId);
        PriceText->SetText("???");
    }
}

void ShopListItemView::OnClicked()
{
    if (!_shopOffer)
        return;
    // The same test as in SetData: a row with the placeholder price cannot be bought, and a tap
    // only shows a notice.
    if (_shopOffer->PaymentProduct)
        _shopServiceHandler->Buy(*_shopOffer);
    else
        _messageHubService->Publish(BlimpNotificationMessage{.BlimpNotificationText = "PaymentProduct not loaded"});
}

void ShopPopupPresenter::OnSetInitialData()
{
    UiPresenterKestro::OnSetInitialData();
    // Clears the rows of an earlier page, so setting data again replaces the list instead of
    // adding to it.
    _uiPool->ReturnAllPooledChildren(ItemList);
    for (ShopOffer& offer : DPL::ShopDataProvider().GetAvailableShopOffersByPage(UiData().ShopPage))
        _uiPool->Get<ShopListItemView>(TemplateShopListItem, *ItemList).SetData(std::move(offer));
}

void ShopPopupPresenter::OnClosed()
{
    UiPresenterKestro::OnClosed();
    _shopServiceHandler->CloseShop();
    _uiPool->ReturnAllPooledChildren(ItemList);
}

} // namespace Zavrinto::Game
