#pragma once

#include "game/features/shop/IShopDataProvider.h"

namespace Zavrinto::Game {

/// Holds the server's offers. The main context owns it, and the IShopServiceHandler fills it.
class ShopModel final : public IShopDataProvider {
public:
    const ShopPages& ShopOfferPages() const override { return _pages; }
    std::vector<std::string> GetAllProductIdentifiers() const override;
    std::vector<std::string> GetPageIds() const override { return _pages.Keys(); }
    std::vector<ShopOffer> GetAvailableShopOffersByPage(std::string_view page) const override;

    void SetShopOfferPages(ShopPages pages) { _pages = std::move(pages); }
    /// Gives the store's description to every offer of that product.
    void AttachProduct(const Core::PaymentProduct& product);

private:
    ShopPages _pages;
};

} // namespace Zavrinto::Game
