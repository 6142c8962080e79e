/*
 * Declares the construction panel on top of the common slot panel, whose Show calls the Subscribe
 * and UpdateView overrides declared here. The public handles and sprites are its widgets and
 * artwork, the injected members its services, and the bound quarter and slot stay in the base.
 */
#pragma once

#include "engine/ui/Sprite.h"
#include "game/features/building/view/BuildingBasePresenter.h"
#include "game/features/quarter/QuarterMessages.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Zavrinto::Core {
class IUiService;
}

namespace Zavrinto::Game {

class ActionLocator;
class DefaultButton;
class IconFactory;
class UiConfigurationFactory;

/// The panel of an empty slot: what can be built there, and for how much.
class BuildingConstructPresenter final : public BuildingBasePresenter {
public:
    // Must be set before the panel is enabled, as OnEnable attaches its click handler without a
    // test.
    Engine::Handle<DefaultButton> buyBuildingButton;
    Engine::Handle<Engine::Text> costText;
    Engine::Handle<Engine::Text> buildText;
    Engine::Handle<Engine::Image> buildingCategory;
    // The four sprites form two pairs, plate and cost plate, exchanged together according to the
    // quarter's prestige level.
    Engine::SpritePtr platePrestigeSprite;
    Engine::SpritePtr plateBuildSprite;
    Engine::SpritePtr costPlatePrestigeSprite;
    Engine::SpritePtr costPlateBuildSprite;
    Engine::Handle<Engine::SceneObject> prestigeIcon;
    Engine::Handle<Engine::Image> plateBackground;
    Engine::Handle<Engine::Image> costPlateBackground;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Subscribe() override;
    void UpdateView() override;

    void UpdatePlates();
    void SetInteractableState();
    void SetLockedState();
    void OnQuarterUpdated(const QuarterMessages::QuarterUpdatedMessage& message);
    void OnBuyButtonClicked();

    // Supplies the action that both decides the panel's state and carries out the purchase.
    Engine::Inject<ActionLocator> _actionLocator;
    Engine::Inject<IconFactory> _iconFactory;
    Engine::Inject<UiConfigurationFactory> _uiConfigurationFactory;
    Engine::Inject<Core::IUiService> _uiService;
};

} // namespace Zavrinto::Game
