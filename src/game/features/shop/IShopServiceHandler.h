#pragma once

#include "game/features/shop/ShopOffer.h"

namespace Zavrinto::Game {

/// The game's one way to open the shop, close it and buy.
class IShopServiceHandler {
public:
    virtual ~IShopServiceHandler() = default;

    /// Replaces every page.
    virtual void UpdateShop(ShopPages pages) = 0;
    virtual void OpenShop(const std::string& page) = 0;
    /// At the page that sells this currency. One that no page sells is logged.
    virtual void OpenShop(const ResourceDefinition& currency) = 0;
    virtual void CloseShop() = 0;
    virtual void Buy(const ShopOffer& offer) = 0;
};

} // namespace Zavrinto::Game
