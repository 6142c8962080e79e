#pragma once

#include "game/features/shop/ShopOffer.h"

namespace Zavrinto::Game {

enum class ShopOfferType { Special = 0, Premium = 1 };

/// An offer that shows a real-money price, but cannot be paid for.
struct MockShopOffer : ShopOffer {
    std::string ShopOfferName;
    float Cost = 0;

    bool IsBundle() const { return RewardResourceVOs.size() > 1; }
};

/// Reads the offers that are built into the client.
class IMockShopDataProvider {
public:
    using Pages = Engine::OrderedMap<ShopOfferType, std::vector<MockShopOffer>>;

    virtual ~IMockShopDataProvider() = default;

    virtual const Pages& ShopOfferPages() const = 0;
    /// Empty for a missing page.
    virtual std::vector<MockShopOffer> GetAvailableShopOffersByType(ShopOfferType type) const = 0;
};

} // namespace Zavrinto::Game
