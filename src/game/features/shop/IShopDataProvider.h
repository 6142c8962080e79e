#pragma once

#include "game/features/shop/ShopOffer.h"

#include <string_view>

namespace Zavrinto::Game {

/// Reads the offers that the server sent. There are none until its shop has arrived.
class IShopDataProvider {
public:
    virtual ~IShopDataProvider() = default;

    virtual const ShopPages& ShopOfferPages() const = 0;
    /// Page by page, with duplicates.
    virtual std::vector<std::string> GetAllProductIdentifiers() const = 0;
    virtual std::vector<std::string> GetPageIds() const = 0;
    /// Empty for an unknown page.
    virtual std::vector<ShopOffer> GetAvailableShopOffersByPage(std::string_view page) const = 0;
};

} // namespace Zavrinto::Game
