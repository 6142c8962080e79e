#pragma once

#include "game/design/DesignFwd.h"
#include "game/features/FeaturesFwd.h"
#include "game/ui/overlays/city/AbstractPropertyButtonOverlay.h"

namespace Zavrinto::Core {
class IUiService;
}

namespace Zavrinto::Game {

class ActionLocator;
class DefaultButton;

/// The button over a slot of an owned property. It shows while only the price can stand in the way of building.
class StructureButtonOverlay final : public AbstractPropertyButtonOverlay {
public:
    Engine::Handle<DefaultButton> buyButton;

    void Show(OverlayAnchor anchor, const StructureSlotDefinition& slot);
    bool IsVisible() const;
    void SetIsVisible(bool visible);

private:
    void OnEnable() override;
    void OnDisable() override;
    void UpdateBuyPropertyButton() override;
    void OnBuyButtonClick();

    const StructureSlotDefinition& Slot() const;
    PropertyPtr Property() const;

    Engine::Inject<Core::IUiService> _uiService;
    Engine::Inject<ActionLocator> _actionLocator;
    const StructureSlotDefinition* _structureSlotDefinition = nullptr;
};

} // namespace Zavrinto::Game
