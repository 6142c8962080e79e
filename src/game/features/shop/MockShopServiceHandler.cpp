/*
 * Handles shop requests without taking payment: pages go to the model, opening publishes a
 * message, and closing or buying is only tracked. Opening by currency looks up the page and then
 * goes through opening by name.
 */
#include "game/features/shop/MockShopServiceHandler.h"

#include "game/features/shop/CurrencyShop.h"
#include "game/features/shop/ShopModel.h"
#include "game/features/tracking/IEventTrackingService.h"
#include "game/ui/services/InterfaceMessages.h"
#include "zavcore/message_hub/IMessageHubService.h"

namespace Zavrinto::Game {

void MockShopServiceHandler::UpdateShop(ShopPages pages)
{
    _model.SetShopOfferPages(std::move(pages));
}

void MockShopServiceHandler::OpenShop(const std::string& page)
{
    // Stored before the message goes out, so that a listener can already read it.
    _openedShopType = page;
    _hub.Publish(InterfaceMessages::OpenLootboxShopMessage{});
}

void MockShopServiceHandler::OpenShop(const ResourceDefinition& currency)
{
    if (const auto type = FindCurrencyShop(currency))
        OpenShop(*type == ShopOfferType::Special ? "Special" : "Premium");
}

void MockShopServiceHandler::CloseShop()
{
    _tracking.TrackShopClose();
}

void MockShopServiceHandler::Buy(const ShopOffer& offer)
{
    _tracking.TrackShopBuyConfirmAttempt(offer);
}

} // namespace Zavrinto::Game
