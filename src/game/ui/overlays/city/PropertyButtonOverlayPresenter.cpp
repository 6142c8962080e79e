/*
 * Decides which buttons stand over the city's properties. Messages and the arrival of the initial
 * data lead to RefreshViews, which walks the map's placeholders and gives each unlocked property
 * either one purchase button or, once it is owned, a button per structure. The overlays live in
 * two sets keyed by definition id, so a refresh reuses what is already there. LateUpdate then
 * moves them each frame, and closing or leaving city mode returns them to the pool.
 */
#include "game/ui/overlays/city/PropertyButtonOverlayPresenter.h"

#include "engine/ui/RectTransform.h"
#include "game/design/definitions/PropertyDefinition.h"
#include "game/design/definitions/StructureDefinition.h"
#include "game/features/city/ICitiesDataProvider.h"
#include "game/features/city/view/CityPropertyPresenter.h"
#include "game/features/property/IPropertyDataProvider.h"
#include "game/features/property/PropertyMessages.h"
#include "game/features/structure/StructureMessages.h"
#include "game/shell/DPL.h"
#include "game/world/layout/CityGroupPlaceholders.h"
#include "modules/camera/CameraController.h"

namespace Zavrinto::Game {

using namespace Engine;

void PropertyButtonOverlayPresenter::OnOpening()
{
    UiPresenterKestro::OnOpening();

    // These messages may come before the initial data does. RefreshViews checks _isInitialized
    // first, so an early one does not read UiData.
    constexpr auto Refresh = &PropertyButtonOverlayPresenter::RefreshViews;
    Subscribe<StructureMessages::StructureUpdatedMessage>(this, Refresh);
    Subscribe<PropertyMessages::PropertyUnlockedMessage>(this, Refresh);
    Subscribe<PropertyMessages::PropertyUpdatedMessage>(this, Refresh);
}

void PropertyButtonOverlayPresenter::OnSetInitialData()
{
    _isInitialized = true;
    RefreshViews();
}

void PropertyButtonOverlayPresenter::OnClosed()
{
    UiPresenterKestro::OnClosed();
    RemoveAllViews();
    _isInitialized = false;
}

void PropertyButtonOverlayPresenter::LateUpdate()
{
    _propertyOverlays.UpdateViewPositions();
    _structureOverlays.UpdateViewPositions();
}

void PropertyButtonOverlayPresenter::RefreshViews()
{
    // The order matters: UiData is read last, after _isInitialized has shown that it was set.
    // Clearing is harmless when there is nothing to clear, so this may run at every message.
    if (!_isInitialized || !Visible() || !DPL::CitiesDataProvider().IsInCityMode() || !UiData().CityPropertyPresenter) {
        RemoveAllViews();
        return;
    }

    const IPropertyDataProvider& properties = DPL::PropertyDataProvider();
    for (const auto& placeholder : UiData().CityPropertyPresenter->GetPropertyPlaceholders()) {
        const PropertyDefinition* property = placeholder->PropertyDefinition();
        if (!property || !properties.IsPropertyUnlocked(*property))
            continue;

        // A property that has just been bought loses its purchase button here, in the same pass
        // that puts up its structure buttons.
        if (properties.GetProperty(*property)) {
            _propertyOverlays.Remove(property->DefinitionId);
            RefreshStructureButtons(*property);
        } else {
            RefreshPropertyButton(*property);
        }
    }
}

void PropertyButtonOverlayPresenter::RefreshPropertyButton(const PropertyDefinition& property)
{
    const Vector3 center = UiData().CityPropertyPresenter->GetPropertyCenterPosition(property);
    _propertyOverlays.GetOrCreate(property.DefinitionId, propertyButtonOverlayTemplate, Object())
        .Show(AnchorOver(center), property);
}

void PropertyButtonOverlayPresenter::RefreshStructureButtons(const PropertyDefinition& property)
{
    const CityPropertyPresenter& map = *UiData().CityPropertyPresenter;
    // Slots that are already built are not skipped, as each overlay hides itself in Show when its
    // slot is taken or cannot be built on.
    for (const StructureSlotDefinition* slot : property.Structures) {
        const Vector3 center =
            map.GetStructureSlotPosition(property, slot->StructureSlot, CityGroupCell::Orientation::Center);
        _structureOverlays
            .GetOrCreate(slot->StructureDefinition->DefinitionId, structureButtonOverlayTemplate, Object())
            .Show(AnchorOver(center + map.GetBuildButtonOffset(property, slot->StructureSlot)), *slot);
    }
}

OverlayAnchor PropertyButtonOverlayPresenter::AnchorOver(Vector3 point) const
{
    // The point is shifted by worldUnitOffsetToOverlay, 10 world units by default, and the
    // presenter's own rectangle is the one the overlay is placed in.
    return {point + IsoForward(worldUnitOffsetToOverlay), &RectTransform::Of(Object()), UiData().CameraController};
}

void PropertyButtonOverlayPresenter::RemoveAllViews()
{
    _propertyOverlays.RemoveAllViews();
    _structureOverlays.RemoveAllViews();
}

} // namespace Zavrinto::Game
