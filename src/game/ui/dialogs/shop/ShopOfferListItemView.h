#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "game/features/shop/IMockShopDataProvider.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Zavrinto::Game {

class DefaultButton;
class IconFactory;
class RewardCardView;

/// What an offer costs in premium currency: its first negative amount, made positive; 0 when it has none.
int GetOfferPrice(const ShopOffer& offer);

/// Base of the shop's offer rows: a reward card, a picture, and a button that names the price.
class OfferListItemViewBase : public Engine::Component {
public:
    Engine::Handle<RewardCardView> rewardCardView;
    /// Optional.
    Engine::Handle<Engine::Text> titleLabel;
    Engine::Handle<Engine::Image> offerImage;
    Engine::Handle<DefaultButton> CostButton;
    Engine::Handle<Engine::Text> CostText;

    void Init(IconFactory& iconFactory) { _iconFactory = &iconFactory; }

protected:
    void Awake() override;
    virtual void OnCostButtonClicked() = 0;
    /// The card shows the offer's first entry. An offer must carry at least one entry.
    void ShowOffer(const ShopOffer& offer);

    IconFactory* _iconFactory = nullptr;
};

/// A row of an offer sold for premium currency in the store's "special" page.
class ShopOfferListItemView final : public OfferListItemViewBase {
public:
    /// Optional: beside the price, the currency it is paid in. Hidden for an offer without a price.
    Engine::Handle<Engine::Image> costIcon;

    void SetData(ShopOffer offer, Engine::Callback<const ShopOffer&> onClicked);

private:
    void OnCostButtonClicked() override;

    std::optional<ShopOffer> _shopOffer;
    Engine::Callback<const ShopOffer&> _onCostButtonClicked;
};

/// A row of a built-in premium-currency pack, with its real-money price.
class MockShopOfferListItemView final : public OfferListItemViewBase {
public:
    void SetData(MockShopOffer offer, Engine::Callback<const MockShopOffer&> onClicked);
    /// A store offer has no row of this kind.
    void SetData(const ShopOffer&, const Engine::Callback<const ShopOffer&>&) {}

private:
    void OnCostButtonClicked() override;

    std::optional<MockShopOffer> _mockShopOffer;
    Engine::Callback<const MockShopOffer&> _onCostButtonClicked;
};

} // namespace Zavrinto::Game
