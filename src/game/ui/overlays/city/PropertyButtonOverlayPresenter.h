#pragma once

#include "game/features/city/CityOverlayUiData.h"
#include "game/integration/ui/UiPresenterKestro.h"
#include "game/ui/overlays/city/CityOverlaySet.h"
#include "game/ui/overlays/city/PropertyButtonOverlay.h"
#include "game/ui/overlays/city/StructureButtonOverlay.h"

namespace Zavrinto::Game {

/// Keeps a button over every property that is for sale, and over the slots of those that the player owns.
class PropertyButtonOverlayPresenter final : public UiPresenterKestro<PropertyButtonOverlayUiData> {
public:
    Engine::Template propertyButtonOverlayTemplate;
    Engine::Template structureButtonOverlayTemplate;
    float worldUnitOffsetToOverlay = 10;

private:
    void OnOpening() override;
    void OnSetInitialData() override;
    void OnClosed() override;
    void LateUpdate() override;

    void RefreshViews();
    void RefreshPropertyButton(const PropertyDefinition& property);
    void RefreshStructureButtons(const PropertyDefinition& property);
    OverlayAnchor AnchorOver(Engine::Vector3 point) const;
    void RemoveAllViews();

    CityOverlaySet<PropertyButtonOverlay> _propertyOverlays;
    /// By structure, so two slots with the same one share a button.
    CityOverlaySet<StructureButtonOverlay> _structureOverlays;
    bool _isInitialized = false;
};

} // namespace Zavrinto::Game
