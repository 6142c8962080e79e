/*
 * Builds the premium page from a fixed table when the container initializes it; before that there
 * are no pages to read.
 */
#include "game/features/shop/MockShopDataProvider.h"

#include "game/design/DesignIds.h"

namespace Zavrinto::Game {

namespace {

struct PremiumPack {
    const char* ProductId;
    std::int64_t Amount;
    float Cost;
};

// Each row gives product id, amount and cost: premium_2 brings 55 for 4.99.
constexpr PremiumPack PremiumPacks[] = {
    {"premium_1", 20, 1.99f},   {"premium_2", 55, 4.99f},   {"premium_3", 115, 9.99f},
    {"premium_4", 250, 19.99f}, {"premium_5", 650, 49.99f}, {"premium_6", 1400, 99.99f},
};

} // namespace

void MockShopDataProvider::Initialize()
{
    // Set first, because every reward below is made from this definition.
    _premium.DefinitionId = ResourceConstants::Premium;
    std::vector<MockShopOffer> offers;
    for (const PremiumPack& pack : PremiumPacks) {
        MockShopOffer& offer = offers.emplace_back();
        offer.ProductId = pack.ProductId;
        offer.RewardResourceVOs = {ResourceVO::Of(_premium, pack.Amount)};
        offer.Cost = pack.Cost;
    }
    _pages[ShopOfferType::Premium] = std::move(offers);
}

std::vector<MockShopOffer> MockShopDataProvider::GetAvailableShopOffersByType(ShopOfferType type) const
{
    // Only the premium page is filled, so asking for Special gives an empty list.
    return _pages.ValueOr(type);
}

} // namespace Zavrinto::Game
