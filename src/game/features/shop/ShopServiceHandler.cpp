/*
 * Joins the server's offers, the store and the shop's user interface. UpdateShop fills the model
 * and sets the store up with its product ids, and the products that come back through
 * OnProductsFetched are attached to the offers in the model. OpenShop then leads to OnShopOpened,
 * which shows the popup, and Buy passes an offer to the store, with the outcome arriving in a
 * callback that shows an alert. Outside the production application, UpdateShop and OpenShop skip
 * the store, so the popup opens at once.
 */
#include "game/features/shop/ShopServiceHandler.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "game/features/shop/CurrencyShop.h"
#include "game/features/shop/ShopModel.h"
#include "game/features/shop/ShopUiData.h"
#include "game/features/tracking/IEventTrackingService.h"
#include "game/ui/alerts/AlertPopupUiData.h"
#include "game/ui/registry/UiLayers.h"
#include "game/ui/registry/UiViews.h"
#include "game/ui/services/ShowInteractionBlockerMessage.h"
#include "modules/application/IApplicationService.h"
#include "zavcore/device_info/IDeviceInfoService.h"
#include "zavcore/localization/ILocalizationService.h"
#include "zavcore/message_hub/IMessageHubService.h"
#include "zavcore/portal/IPortalService.h"
#include "zavcore/ui/IUiService.h"

#include <algorithm>

namespace Zavrinto::Game {

using namespace Engine;
using namespace Core;

namespace {

// Keeps the first occurrence of each id in page order, so offers for A, B and A give A and B. An
// empty page gives an empty list.
std::vector<std::string> DistinctProductIds(const std::vector<ShopOffer>& offers)
{
    std::vector<std::string> productIds;
    for (const ShopOffer& offer : offers) {
        if (std::ranges::find(productIds, offer.ProductId) == productIds.end())
            productIds.push_back(offer.ProductId);
    }
    return productIds;
}

std::string Describe(const PaymentError& error)
{
    return EnumName(error.ErrorCode) + " " + error.Message;
}

} // namespace

void ShopServiceHandler::UpdateShop(ShopPages pages)
{
    // The model has to be filled before Init, because the product ids are read back from it on the
    // next lines.
    _model.SetShopOfferPages(std::move(pages));
    if (_application.IsProductionAppIdentifier())
        _shop.Init(this, _model.GetAllProductIdentifiers(), CreateConfiguration());
}

void ShopServiceHandler::OpenShop(const std::string& page)
{
    // OnShopOpened gets no page, so the page is kept here until the popup opens. If a second call
    // comes before that, the later page wins.
    _openedPage = page;
    // In production the popup waits for the store to call OnShopOpened. Elsewhere nothing is
    // connected that could make that call, so it is made here.
    if (_application.IsProductionAppIdentifier())
        _shop.OpenShop(DistinctProductIds(_model.GetAvailableShopOffersByPage(page)));
    else
        OnShopOpened();
}

void ShopServiceHandler::OpenShop(const ResourceDefinition& currency)
{
    // A currency without a shop opens nothing. Every shop type other than Special leads to the
    // premium page.
    if (const auto type = FindCurrencyShop(currency))
        OpenShop(*type == ShopOfferType::Special ? Special : Premium);
}

void ShopServiceHandler::CloseShop()
{
    _shop.CloseShop();
    _tracking.TrackShopClose();
}

void ShopServiceHandler::Buy(const ShopOffer& offer)
{
    Log::Info("signature: " + offer.Signature + " developerPayload: " + offer.Payload);
    // The product is still empty if the caller copied the offer before OnProductsFetched attached
    // one, since the model hands out offers by value.
    _shop.Buy({
        .Product = offer.PaymentProduct,
        .Signature = offer.Signature,
        .FeatureMainType = offer.FeatureMainType,
        .FeatureSubType = offer.FeatureSubType,
        .DeveloperPayload = offer.Payload,
        .Locale = EnumName(_localization.CurrentLanguage()),
    });
}

void ShopServiceHandler::OnProductsFetched(const std::vector<PaymentProduct>& products)
{
    for (const PaymentProduct& product : products)
        _model.AttachProduct(product);
}

void ShopServiceHandler::OnShopOpened()
{
    _ui.OpenUi(UiViews::ShopPopup, UiLayers::Popups, ShopUiData{.ShopPage = _openedPage});
}

void ShopServiceHandler::ShowPaymentWaitingScreen()
{
    _hub.Publish(ShowInteractionBlockerMessage{.Show = true});
}

void ShopServiceHandler::HidePaymentWaitingScreen()
{
    _hub.Publish(ShowInteractionBlockerMessage{.Show = false});
}

void ShopServiceHandler::ShowPendingPurchaseDialog(const PaymentPurchase& pendingPurchase, Callback<> resolvePurchase)
{
    Log::Info("ShowPendingPurchaseDialog: PaymentPurchase " + pendingPurchase.ToJsonWithoutTokens());
    // The callback becomes the alert's button action, so the purchase is resolved by the player's
    // press and not when the alert opens.
    ShowAlert("Pending Purchase", "There is a pending purchase that is currently processed.",
              std::move(resolvePurchase));
}

void ShopServiceHandler::OnPaymentLibraryError(const PaymentError& error)
{
    Log::Error("OnPaymentLibraryError" + Describe(error));
    ShowAlert("PaymentLibraryError", Describe(error));
}

void ShopServiceHandler::OnPurchaseSuccessfullyCompleted(const PaymentPurchase&)
{
    ShowAlert("Purchase completed", "Your product was successfully purchased");
}

void ShopServiceHandler::OnPurchaseCancelled(const PaymentPurchase&)
{
    ShowAlert("Purchase cancelled", "The purchase of the product was cancelled.");
}

void ShopServiceHandler::OnPurchaseError(const PaymentError& error, const PaymentPurchase* failedPurchase)
{
    // The purchase may be null, in which case the log line ends after the error. The player sees
    // only the message, while the error code goes to the log.
    const std::string purchase = failedPurchase ? failedPurchase->ToJsonWithoutTokens() : "";
    Log::Error("OnPurchaseError:" + Describe(error) + "   " + purchase);
    ShowAlert("PurchaseError", error.Message);
}

void ShopServiceHandler::OnShopOpenSessionTrackingIdCreated(const std::string& sessionTrackingId)
{
    _tracking.TrackShopOpen(sessionTrackingId);
}

// The world id joins the market and the world number, so market "xy" with world 3 gives "xy3".
PaymentConfiguration ShopServiceHandler::CreateConfiguration() const
{
    // Account, game, market and world all come from the session, so in production UpdateShop needs
    // a current session.
    const SessionInfo session = Require(_portal.CurrentSessionInfo(), "The session");
    return {
        .Environment = PaymentEnvironment::Staging,
        .PlayerId = session.AccountId,
        .GameName = session.GameId,
        .Market = session.MarketId,
        .WorldId = session.MarketId + std::to_string(session.WorldId),
        .UserAgent = _deviceInfo.ReadDeviceInfo(false).UserAgent,
    };
}

void ShopServiceHandler::ShowAlert(std::string headline, std::string message, Callback<> buttonAction)
{
    _ui.OpenUi(UiViews::AlertPopup, UiLayers::PopupsForeground,
               AlertPopupUiData{.HeadlineText = std::move(headline),
                                .MessageText = std::move(message),
                                .ButtonAction = std::move(buttonAction)});
}

} // namespace Zavrinto::Game
