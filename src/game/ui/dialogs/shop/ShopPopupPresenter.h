#pragma once

#include "engine/scene/Template.h"
#include "game/features/shop/ShopOffer.h"
#include "game/features/shop/ShopUiData.h"
#include "game/integration/ui/UiPresenterKestro.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Zavrinto::Core {
class UiPool;
}

namespace Zavrinto::Game {

class IShopServiceHandler;

/// One store product: its title and price as the store writes them. A tap buys it through the store.
class ShopListItemView final : public Engine::Component {
public:
    Engine::Handle<Engine::Button> button;
    Engine::Handle<Engine::Text> PackageNameText;
    Engine::Handle<Engine::Text> PriceText;

    void SetData(ShopOffer offer);

private:
    void Awake() override;
    void OnClicked();

    Engine::Inject<IShopServiceHandler> _shopServiceHandler;
    Engine::Inject<Core::IMessageHubService> _messageHubService;
    std::optional<ShopOffer> _shopOffer;
};

/// The store's products of one page of the shop.
class ShopPopupPresenter final : public UiPresenterKestro<ShopUiData> {
public:
    /// Carries a ShopListItemView.
    Engine::Template TemplateShopListItem;
    Engine::Handle<Engine::SceneObject> ItemList;

private:
    void OnSetInitialData() override;
    void OnClosed() override;

    Engine::Inject<Core::UiPool> _uiPool;
    Engine::Inject<IShopServiceHandler> _shopServiceHandler;
};

} // namespace Zavrinto::Game
