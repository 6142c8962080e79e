#pragma once

#include "engine/container/Lifecycle.h"
#include "game/design/definitions/ResourceDefinition.h"
#include "game/features/shop/IMockShopDataProvider.h"

namespace Zavrinto::Game {

/// The packs of premium currency that the shop shows. The main context owns it.
class MockShopDataProvider final : public IMockShopDataProvider, public Engine::IInitializable {
public:
    void Initialize() override;

    const Pages& ShopOfferPages() const override { return _pages; }
    std::vector<MockShopOffer> GetAvailableShopOffersByType(ShopOfferType type) const override;

private:
    /// Its own, since the design data has not arrived when the offers are made.
    ResourceDefinition _premium;
    Pages _pages;
};

} // namespace Zavrinto::Game
