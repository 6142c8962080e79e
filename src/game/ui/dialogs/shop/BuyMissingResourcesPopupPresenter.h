#pragma once

#include "engine/scene/Template.h"
#include "game/features/resources/BuyMissingResourcesPopupUiData.h"
#include "game/integration/ui/UiPresenterKestro.h"

namespace Zavrinto::Core {
class UiPool;
}

namespace Zavrinto::Game {

class CostButton;
class IPurchaseService;

/// Lists what a cost lacks and offers it for gems at once. It spends nothing itself: on success the caller gets the
/// gem price and makes the purchase. A cost with something that no price covers cannot be bought here.
class BuyMissingResourcesPopupPresenter final : public UiPresenterKestro<BuyMissingResourcesPopupUiData> {
public:
    /// Carries a ResourceItemView.
    Engine::Template TemplateBuyMissingResourcesListItem;
    Engine::Handle<Engine::SceneObject> BuyMissingResourcesList;
    Engine::Handle<CostButton> BuyMissingResourcesButton;

    /// Whether every missing entry has a price, in gems or in the shop.
    static bool CanBeBought(const std::vector<ResourceVO>& missing);

private:
    void OnLoaded() override;
    void OnSetInitialData() override;
    void OnClosed() override;
    void OnCloseButtonPressed() override;
    void OnBuyMissingResourcesButtonClick();
    void OnSuccess();
    /// The gem price, with the currencies that only the shop sells.
    std::vector<ResourceVO> PriceToCheck() const;

    Engine::Inject<Core::UiPool> _uiPool;
    Engine::Inject<IPurchaseService> _purchaseService;
    std::vector<ResourceVO> _neededResourcesCost;
};

} // namespace Zavrinto::Game
