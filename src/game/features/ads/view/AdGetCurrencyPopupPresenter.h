#pragma once

#include "game/features/ads/AdGetCurrencyPopupUiData.h"
#include "game/integration/ui/UiPresenterKestro.h"

namespace Engine {
class Text;
}

namespace Zavrinto::Game {

class ActionLocator;
class DefaultButton;

/// Offers free cash or coins for a video. Closing it without watching refuses the ad, which then cools down.
class AdGetCurrencyPopupPresenter final : public UiPresenterKestro<AdGetCurrencyPopupUiData> {
public:
    Engine::Handle<Engine::Text> amountText;
    Engine::Handle<DefaultButton> adButton;

private:
    void OnOpening() override;
    void OnSetInitialData() override;
    void OnClosed() override;
    void Watch();

    Engine::Inject<ActionLocator> _actionLocator;
    bool _hasSelectedToWatchAd = false;
};

} // namespace Zavrinto::Game
