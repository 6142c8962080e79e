#pragma once

#include "engine/scene/Template.h"
#include "game/features/shop/IMockShopDataProvider.h"
#include "game/integration/ui/UiPresenterKestro.h"

namespace Engine {
class ScrollView;
}

namespace Zavrinto::Core {
class UiPool;
}

namespace Zavrinto::Game {

class ActionLocator;
class IChestDataProvider;
class IChestService;
class IconFactory;
class IEventTrackingService;
class IShopServiceHandler;
class ShopModel;

/// The shop tab: the player's chests, the built-in gem packs, and the store's offers sold for gems.
/// The gem packs cannot be paid for here: buying one is only tracked, and grants nothing.
class MockShopPresenter final : public UiPresenterKestro<> {
public:
    /// Carries a LootboxShopView.
    Engine::Template lootboxShopTemplate;
    /// Carries a ShopOfferListItemView.
    Engine::Template managerCardsOfferTemplate;
    /// Carries a MockShopOfferListItemView.
    Engine::Template premiumOfferTemplate;
    Engine::Handle<Engine::SceneObject> lootboxContainer;
    /// The chests' heading and list, shown only while there is a chest to list.
    Engine::Handle<Engine::SceneObject> lootboxSection;
    Engine::Handle<Engine::SceneObject> managerCardsOffersContainer;
    Engine::Handle<Engine::SceneObject> premiumOffersContrainer;
    Engine::Handle<Engine::ScrollView> scrollRect;

    static constexpr std::string_view ManagerCardsPage = "special";

private:
    void OnOpening() override;
    void OnOpened() override;
    void OnClosed() override;

    void Cleanup();
    void UpdateLootboxViews();
    void PopulateMockOffers();
    void PopulateOffers();
    void OnMockOfferClicked(const MockShopOffer& offer);
    void OnOfferClicked(const ShopOffer& offer);
    void ConfirmPurchase(const std::string& reward, const std::string& price, Engine::Callback<> onConfirm);

    Engine::Inject<IChestDataProvider> _chestDataProvider;
    Engine::Inject<IChestService> _chestService;
    Engine::Inject<IMockShopDataProvider> _mockShopDataProvider;
    Engine::Inject<ShopModel> _shopModel;
    Engine::Inject<Core::UiPool> _uiPool;
    Engine::Inject<IShopServiceHandler> _shopServiceHandler;
    Engine::Inject<IEventTrackingService> _trackingService;
    Engine::Inject<ActionLocator> _actionLocator;
    Engine::Inject<IconFactory> _iconFactory;
};

} // namespace Zavrinto::Game
