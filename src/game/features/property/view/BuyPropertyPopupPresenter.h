/*
 * Declares the popup that sells a property. Its data arrives as a BuyPropertyPopupParam, and
 * OnSetInitialData then fills the widgets.
 */
#pragma once

#include "game/features/property/BuyPropertyPopupParam.h"
#include "game/integration/ui/UiPresenterKestro.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Zavrinto::Game {

class ActionLocator;
class DefaultButton;
class IconFactory;
class ResourceItemView;

/// Offers a property for its price.
class BuyPropertyPopupPresenter final : public UiPresenterKestro<BuyPropertyPopupParam> {
public:
    // The presenter uses these widgets but doesn't create them, so they must be assigned before
    // the initial data arrives.
    Engine::Handle<DefaultButton> buyButton;
    Engine::Handle<Engine::Image> propertyImage;
    Engine::Handle<ResourceItemView> buyPrice;
    Engine::Handle<Engine::SceneObject> structureCountContainer;
    Engine::Handle<Engine::Text> structureCountText;
    Engine::Handle<Engine::Text> keyItemsCountText;

private:
    void OnSetInitialData() override;

    void SetUpBuyButton(const PropertyDefinition& property);
    // Separates ordinary structures from key items, and hides both for the player's home.
    void ShowStructureCounts(const PropertyDefinition& property);

    Engine::Inject<ActionLocator> _actionLocator;
    Engine::Inject<IconFactory> _iconFactory;
};

} // namespace Zavrinto::Game
