/*
 * Answers queries about the stored shop pages with copies, and adds payment products to the stored
 * offers themselves.
 */
#include "game/features/shop/ShopModel.h"

namespace Zavrinto::Game {

std::vector<std::string> ShopModel::GetAllProductIdentifiers() const
{
    std::vector<std::string> productIds;
    for (const auto& [pageId, offers] : _pages) {
        for (const ShopOffer& offer : offers)
            productIds.push_back(offer.ProductId);
    }
    return productIds;
}

std::vector<ShopOffer> ShopModel::GetAvailableShopOffersByPage(std::string_view page) const
{
    return _pages.ValueOr(page);
}

// Does not stop at a match, since one product may stand on several pages. A product that no offer
// names changes nothing.
void ShopModel::AttachProduct(const Core::PaymentProduct& product)
{
    for (auto& [pageId, offers] : _pages) {
        for (ShopOffer& offer : offers) {
            if (offer.ProductId == product.ProductIdentifier)
                offer.PaymentProduct = product;
        }
    }
}

} // namespace Zavrinto::Game
