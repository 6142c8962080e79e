#pragma once

#include "game/features/shop/BuyMoreCurrencyPopupUiData.h"
#include "game/integration/ui/UiPresenterKestro.h"

namespace Engine {
class Button;
class Image;
class Text;
} // namespace Engine

namespace Zavrinto::Game {

class IconFactory;
class IShopServiceHandler;

/// Tells the player that gems or coins are short, and sends them to the shop page that sells them.
class BuyMoreCurrencyPopupPresenter final : public UiPresenterKestro<BuyMoreCurrencyPopupUiData> {
public:
    Engine::Handle<Engine::Image> CurrencyImage;
    Engine::Handle<Engine::Button> OpenStoreButton;
    Engine::Handle<Engine::Text> HeadlineText;
    Engine::Handle<Engine::Text> DescriptionText;
    Engine::Handle<Engine::Text> CurrencyAmountText;

private:
    void OnLoaded() override;
    void OnSetInitialData() override;
    void OnOpenStoreButtonClicked();

    Engine::Inject<IconFactory> _iconFactory;
    Engine::Inject<IShopServiceHandler> _shopServiceHandler;
};

} // namespace Zavrinto::Game
