#pragma once

#include "game/design/DesignFwd.h"
#include "game/ui/overlays/city/AbstractPropertyButtonOverlay.h"

namespace Zavrinto::Core {
class IUiService;
}

namespace Zavrinto::Game {

class DefaultButton;
class ToggleView;

/// The button over a property that is for sale.
class PropertyButtonOverlay final : public AbstractPropertyButtonOverlay {
public:
    Engine::Handle<DefaultButton> button;
    /// On while the player can pay.
    Engine::Handle<ToggleView> propertyLockedToggleView;

    void Show(OverlayAnchor anchor, const PropertyDefinition& definition);

private:
    void OnEnable() override;
    void OnDisable() override;
    void UpdateBuyPropertyButton() override;
    void OnButtonClick();

    Engine::Inject<Core::IUiService> _uiService;
    const PropertyDefinition* _propertyDefinition = nullptr;
};

} // namespace Zavrinto::Game
