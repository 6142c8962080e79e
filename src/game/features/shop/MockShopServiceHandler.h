#pragma once

#include "game/features/shop/IShopServiceHandler.h"

namespace Zavrinto::Core {
class IMessageHubService;
}

namespace Zavrinto::Game {

class IEventTrackingService;
class ShopModel;

/// The shop without a store: it opens the bottom bar's shop tab, and only tracks what the player tries to buy.
/// The main context owns it.
class MockShopServiceHandler final : public IShopServiceHandler {
public:
    MockShopServiceHandler(ShopModel& model, IEventTrackingService& tracking, Core::IMessageHubService& hub)
        : _model(model), _tracking(tracking), _hub(hub)
    {}

    void UpdateShop(ShopPages pages) override;
    void OpenShop(const std::string& page) override;
    void OpenShop(const ResourceDefinition& currency) override;
    void CloseShop() override;
    void Buy(const ShopOffer& offer) override;

    /// What was last asked for. The tab shows every page at once.
    const std::string& OpenedShopType() const { return _openedShopType; }

private:
    ShopModel& _model;
    IEventTrackingService& _tracking;
    Core::IMessageHubService& _hub;
    std::string _openedShopType;
};

} // namespace Zavrinto::Game
